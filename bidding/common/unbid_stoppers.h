// How many of the suits that a notrump call must stop the hand stops.
#pragma once

#include "core/state.h"

namespace kestrix {

// Moves CurSuit to the side's last-call suit first. With `skip` only
// stoppersHeld is cleared. When the side's first-bid and last-call suits are
// two different suits: suitsToStop 2 and the count of the two other suits
// stopped (ace, K-x, Q-x-x or J-x-x-x), CurSuit left on the higher-numbered
// of them; otherwise suitsToStop 3 and the count of all four suits stopped.
void CountUnbidStoppers(bool skip, i32& suitsToStop, i32& stoppersHeld);

} // namespace kestrix
