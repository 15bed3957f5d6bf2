#include "bidding/responder_rebid/respond_force2_frame.h"

namespace kestrix::force2 {

// The groups after the game-force chain are still to be built: they decide nothing yet.
void Force2ClosingGroups(Force2Frame&) {}

} // namespace kestrix::force2
