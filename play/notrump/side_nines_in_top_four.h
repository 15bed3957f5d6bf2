// How many of the side's top cards in a suit are the nine or higher.
#pragma once

#include "core/state.h"

namespace kestrix {

// Counting the cards of the nine or higher among CurSeat's top four and
// partner's top four cards of `suit`: the count is exactly 4 (3 with
// `three`).
bool SideNinesInTopFour(i32 suit, bool three);

} // namespace kestrix
