// Tests that combine the hand with the opponents' bidding: a Michaels
// two-suiter, honours concentrated in the suits the hand would show, both
// unbid suits, shortness in the opponents' suit, and their transfer suit.
#pragma once

#include "core/state.h"

namespace kestrix {

bool HasMichaelsTwoSuiter();
bool TwoSuiterHonoursInside(bool twoSuitedBid);
bool HasBothUnbidSuits();
bool IsShortInOppSuit();
bool SideShownThreeSuits();
i32 OppTransferSuit();  // suit number, -1 none

} // namespace kestrix
