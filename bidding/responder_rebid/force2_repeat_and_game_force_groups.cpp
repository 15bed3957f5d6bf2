#include "bidding/responder_rebid/respond_force2_frame.h"

namespace kestrix::force2 {

// The rules after a 2NT second bid, a repeated first suit and the game-force answers are still to be built: they decide nothing yet.
Force2End Force2RepeatAndGameForceGroups(Force2Frame&) { return Force2End::GoOn; }

} // namespace kestrix::force2
