// Rule sets of the later rounds that the opener's rebid calls.
#pragma once

#include "core/state.h"

namespace kestrix {

// Settles the level of the new suit in `strain`: a suit bid cheaply
// decides; with 16 points or a six-card suit a new suit above the side's
// first bid becomes a reverse at the two level (true); with `found` and 19
// points a one-level contract below the suit makes it a jump shift.
bool NewSuitReverseCheck(bool& found, bool& decided, WideChar& strain);

// A suit nobody has named, chosen by length; decided when it finds one.
void LongestUnbidSuitBid(bool& decided, WideChar& strain);

} // namespace kestrix
