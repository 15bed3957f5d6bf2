#include "bidding/responder_rebid/respond_force2_frame.h"

namespace kestrix::force2 {

// The rules after partner's jump shift are still to be built: they decide nothing yet.
Force2End Force2JumpShiftGroup(Force2Frame&) { return Force2End::GoOn; }

} // namespace kestrix::force2
