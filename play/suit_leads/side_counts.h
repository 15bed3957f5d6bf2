// Counts of the declaring side's trumps and sure tricks that the following
// rules read.
#pragma once

#include "core/state.h"

namespace kestrix {

// The dummy's counted trumps when BidSeat's partner is the dummy, else
// BidSeat's held trumps.
i32 DeclSideTrumpLen();
// The side's sure tricks in the suits other than trumps (every suit in
// notrump; in a suit contract only once the trumps are all accounted for).
// CurSuit restored.
i32 CountSideSureTricks();

} // namespace kestrix
