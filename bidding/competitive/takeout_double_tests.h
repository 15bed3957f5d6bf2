// The hand and auction tests of the take-out-double rules.
#pragma once

#include "core/state.h"

namespace kestrix {

// The best suit the side has not shown and the opponents did not open: a
// strain letter 's', 'h', 'd', 'c', or 'b' when no suit qualifies.
WideChar BestUnshownSuit();

} // namespace kestrix
