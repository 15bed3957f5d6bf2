// The side's entry cells that a withdrawn entry must blank again.
#pragma once

#include "core/state.h"

namespace kestrix {

// Blanks the first-bid cell of the side to act (BidSeat's partnership).
void ClearSideFirstBid();

} // namespace kestrix
