// Penalty doubles of the opponents' contract: the double of their part
// score (or a trap pass) when the side has bid, and the double by quick
// tricks against the tricks the contract's level leaves the defence.
#pragma once

#include "core/state.h"

namespace kestrix {

// The trap pass over a preemptive start, otherwise the penalty double.
void DoubleOrTrapPass(bool& made);
// The major the side has not bid ('h', 's'), 'b' when none.
WideChar SideUnbidMajor();

// Enough quick tricks against the contract's level: `caseNum` 3 after
// partner's low first bid counts partner for three tricks, 2 after our own
// repeated bidding for one; any other value is never enough.
bool PenaltyTricksEnough(i32 caseNum);
// The penalty double when the quick tricks are enough.
void DoublePenaltyIfEnough(i32& caseNum, bool& done);

} // namespace kestrix
