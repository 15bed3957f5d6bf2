// The completion of the second call: its own rule groups, the hand-overs to
// the one-level response and the competitive response rules, and the commit
// that enters the chosen bid, double or pass and books the side's second bid.
#pragma once

#include "core/state.h"

namespace kestrix {

void CompleteSecondCall(i32 stopperCount, i32 lenInSideLastSuit, bool done, bool contF9, bool ownLevel,
                        bool preemptRulesNoCall, bool ntOvercallAnswer, bool raiseMade, WideChar strain);

} // namespace kestrix
