// Small slam-bidding marks of the side to act: did partner bid 4NT, and the
// number of aces the side has shown.
#pragma once

#include "core/state.h"

namespace kestrix {

// True when the partner of the seat to act bid 4NT (in the side's recorded
// call cells).
bool PartnerBid4NT();
// Stores the number of aces or kings shown by the side of BidSeat.
void SetSideAcesShown(i32 count);
void SetSideKingsShown(i32 count);

} // namespace kestrix
