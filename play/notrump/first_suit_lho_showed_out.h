// The first suit CurSeat's left-hand opponent has shown out of.
#pragma once

#include "core/state.h"

namespace kestrix {

// Spades, hearts, clubs, diamonds in turn; 0 when none. CurSuit is not
// moved.
i32 FirstSuitLhoShowedOut();

} // namespace kestrix
