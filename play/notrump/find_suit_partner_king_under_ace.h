// The first suit but the opening suit, fewer than five played, whose ace an
// opponent played and whose king (the second-highest played) partner
// played, dummy's top below the jack, and dummy's counted length with
// CurSeat's five or more: ChosenSuit.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindSuitPartnerKingUnderAce();

} // namespace kestrix
