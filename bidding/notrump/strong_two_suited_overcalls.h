// Competitive calls of the strong or two-suited hands over the opponents'
// bidding. StrongHandOvercall (declared in defence_calls.h) answers a high
// opening or a high second bid with a strong hand; the routine below takes
// the two-suited or long-suited overcall of a one-level opening.
#pragma once

#include "core/state.h"

namespace kestrix {

// Over their one-level opening: a take-out double (made here), a cue bid,
// the unusual notrump, spades over hearts or a preemptive jump. Done is set
// with a call chosen (Strain, and the level where one is set), PassWanted
// when the seat should pass.
void TwoSuitedOrPreemptiveOvercall(bool& done, bool& passWanted, WideChar& strain);

} // namespace kestrix
