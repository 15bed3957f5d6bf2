// The best suit the side has not shown and the opponents did not open.
#pragma once

#include "core/state.h"

namespace kestrix {

// A strain letter 's', 'h', 'd', 'c', or 'b' when no suit qualifies.
WideChar BestUnshownSuit();

} // namespace kestrix
