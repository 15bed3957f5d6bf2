// The first suit dealt to CurSeat as a doubleton with the jack or higher
// second, of which it still holds a card, three of A-K-Q dealt to the side,
// seven or more together, and a card toward partner's winner found
// (LeadToPartnerWinnerSuit): ChosenSuit := it. CurSuit restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindDealtHonourDoubletonSuit();

} // namespace kestrix
