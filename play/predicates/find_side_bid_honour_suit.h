// The first suit the side to play has marked as bid in which the marked
// hand holds an honour on top.
#pragma once

#include "core/state.h"

namespace kestrix {

// All three cells of `call` become '0'; then the strain letter of the first
// suit (spades to diamonds) marked as bid by CurSeat or its partner
// (BidSuits) in which that seat's top card is the jack or higher goes into
// the strain cell. CurSeat's mark is looked at before partner's.
void FindSideBidHonourSuit(TCallRec& call);

} // namespace kestrix
