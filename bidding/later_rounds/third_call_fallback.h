// The rule set that decides the partnership's third call when the opener's
// rebid rules do not take it.
#pragma once

#include "core/state.h"

namespace kestrix {

// Works on its own copies of the flag and the strain and makes the call.
void ThirdCallFallback(bool decided, WideChar strain, i32 stoppersHeld, i32 suitsToStop);

} // namespace kestrix
