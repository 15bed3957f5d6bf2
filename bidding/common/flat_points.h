// A point count with the usual allowance for a 4-3-3-3 hand.
#pragma once

#include "bidding/common/reads.h"

namespace kestrix {

// n total points, or one fewer in a 4-3-3-3 hand.
inline bool TotalPtsOrFlat(i32 n) { return TotalPts >= n || (TotalPts == n - 1 && Shape4333()); }

} // namespace kestrix
