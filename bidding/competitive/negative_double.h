// The opening side's answers to an opposing overcall or take-out double:
// the negative double decider and the call after their overcall.
#pragma once

#include "core/state.h"

namespace kestrix {

// A negative double made inside (Made), a penalty pass (Made and
// PassChosenF), or nothing: the responder's other rules decide.
void ConsiderNegativeDouble(bool& made);

// Makes the seat's call after the opponents overcalled or doubled the
// side's bid: raises, cue bids, new majors, penalty doubles, an ace ask,
// a preempt, or a pass.
void CallAfterOppOvercall();

} // namespace kestrix
