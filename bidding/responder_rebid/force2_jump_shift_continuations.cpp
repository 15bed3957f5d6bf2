#include "bidding/responder_rebid/force2_jump_shift.h"

namespace kestrix::force2 {

// The continuations after partner's jump shift are still to be built: they decide nothing yet.
Force2End JumpShiftContinuations(Force2Frame&) { return Force2End::GoOn; }

} // namespace kestrix::force2
