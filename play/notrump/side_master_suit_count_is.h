// How many suits the side to play holds the master of.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat or partner holds the master card in exactly `n` of the four
// suits. CurSuit restored.
bool SideMasterSuitCountIs(i32 n);

} // namespace kestrix
