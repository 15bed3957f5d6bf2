// The rule set that decides the partnership's third call when the opener's
// rebid rules do not take it.
#pragma once

#include "core/state.h"

namespace kestrix {

// Makes the seat's call itself: a bid, a double or a pass. `decided` and
// `strain` seed its own flag and strain; `unbidStopped` counts the stopped
// suits of the `unbidConsidered` (2 or 3) the caller looked at.
void ThirdCallSubDecider(bool decided, WideChar strain, i32 unbidStopped, i32 unbidConsidered);

// The opener's rebid rules name the sub-decider by this name.
inline void ThirdCallFallback(bool decided, WideChar strain, i32 stoppersHeld, i32 suitsToStop)
{
    ThirdCallSubDecider(decided, strain, stoppersHeld, suitsToStop);
}

} // namespace kestrix
