// The subgroups of the rules after partner's jump shift that the group's
// entry (force2_jump_shift_group.cpp) runs after its first ones, each in its
// own file.
#pragma once

#include "bidding/responder_rebid/respond_force2_frame.h"

namespace kestrix::force2 {

// Continuations, ace asks and long suits: rules tried while Done is clear,
// then two tried whatever Done holds.
Force2End JumpShiftContinuations(Force2Frame& f);
// The penalty double, the rules that read Done, a pass for a hand left
// without a strain, and the group's end (Done set).
Force2End JumpShiftPenaltyDoubleAndEnd(Force2Frame& f);

} // namespace kestrix::force2
