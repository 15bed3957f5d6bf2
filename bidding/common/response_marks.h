// Marks of the partnership's second call that later rounds read, and two
// small seat tests the response rules share.
#pragma once

#include "core/bid_memory.h"  // SpecialCallF
#include "core/state.h"

namespace kestrix {

// The call just chosen is special: the completion of the second call may
// take it back when its level climbed too high. Cleared when a second-call
// decision starts.
// A long suit was bid over the opponents' 1NT after the side's take-out
// double; read by later rounds. Cleared at each deal start.
extern bool ContSuitCheckF;

// The seat to act dealt, is a passed hand and so is its left-hand opponent.
bool BidderDealtAndPassed();
// Clears the jump-shift marks of all four seats.
void ClearAllJumpShifts();

} // namespace kestrix
