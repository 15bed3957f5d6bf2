#include "bidding/responder_rebid/respond_force2_frame.h"

namespace kestrix::force2 {

// The long-suit rebid, the game-force chain and the later groups are still to be built: they decide nothing yet.
void Force2ClosingGroups(Force2Frame&) {}

} // namespace kestrix::force2
