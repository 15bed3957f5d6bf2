// Readings of the auction that the competitive rules and the opening lead
// share: the opponents' strong two and two-over-one, a sound overcall of
// their preempt, and the side's Benjamin two diamonds.
#pragma once

#include "core/sides.h"  // OppsFirstBidStrongTwo, OppTwoOverOne
#include "bidding/common/reads.h"
#include "core/state.h"

namespace kestrix {

// The second bid of BidSeat's side is 2D or has no bidder, Benjamin twos are
// on for the side and the side's first bid is in clubs.
bool SideSecondBidBenj2D();
bool SoundOvercallOfPreempt(WideChar strain);


} // namespace kestrix
