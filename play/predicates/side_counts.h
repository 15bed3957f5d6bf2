// The declaring side's sure tricks that the following rules read.
#pragma once

#include "core/state.h"

namespace kestrix {

// The side's sure tricks in the suits other than trumps (every suit in
// notrump; in a suit contract only once the trumps are all accounted for).
// CurSuit restored.
i32 CountSideSureTricks();
// The examined hand's length in a suit: the dummy's start-of-play length
// when BidSeat is the declarer, else the combined length less it (the
// declarer's start-of-play length).
i32 HandSuitLenOf(i32 suit);

} // namespace kestrix
