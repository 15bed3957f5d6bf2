// The third call after partner answered the side's take-out double of a
// three-level opening.
#pragma once

namespace kestrix {

// Makes the call itself: an ace ask, a slam, a raise, a new suit, a penalty
// double or a pass. The caller keeps the side's records.
void MinimumHandThirdCall();

} // namespace kestrix
