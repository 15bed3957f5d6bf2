// Rule sets of the later rounds that the opener's rebid calls.
#pragma once

#include "core/state.h"

namespace kestrix {

// A new four-card suit for the opener's rebid, with its level.
void NewSuitRebid(bool& found, bool& decided, WideChar& strain);

// Settles the level of the new suit in `strain`: a suit bid cheaply
// decides; with 16 points or a six-card suit a new suit above the side's
// first bid becomes a reverse at the two level (true); with `found` and 19
// points a one-level contract below the suit makes it a jump shift.
bool NewSuitReverseCheck(bool& found, bool& decided, WideChar& strain);

// A reverse chosen for a strong rebid; built with the later constructive
// rounds, until then it chooses none.
bool ReverseBidChoice(WideChar& strain);

// A suit nobody has named, chosen by length; decided when it finds one.
void LongestUnbidSuitBid(bool& decided, WideChar& strain);

} // namespace kestrix
