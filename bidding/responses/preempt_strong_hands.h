// A good hand after the opponents opened or competed high: penalty and
// take-out doubles, notrump, a major over their weak 2D, jumps and
// pre-emptive bids in a long suit, slam bids and passes.
#pragma once

#include "core/state.h"

namespace kestrix {

void StrongHandOverOppPreempt(bool& done, bool& preemptAlt, WideChar& strain);

} // namespace kestrix
