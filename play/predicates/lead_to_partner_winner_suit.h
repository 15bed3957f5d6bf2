// A card toward partner's winner: over the suits other than CurSuit that are
// marked long for the side or a solid mid fit, the first where partner's top
// card wins and the low-or-top picker chooses a card; else the lowest card of
// an entry suit to partner. True when a card was chosen (ChosenSuit and
// ChosenCardIdx as the picker set them). CurSuit restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool LeadToPartnerWinnerSuit();

} // namespace kestrix
