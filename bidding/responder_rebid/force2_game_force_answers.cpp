#include "bidding/responder_rebid/force2_repeat_and_game_force.h"

namespace kestrix::force2 {

// The game-force answers are still to be built: they decide nothing yet.
Force2End Force2GameForceAnswers(Force2Frame&) { return Force2End::GoOn; }

} // namespace kestrix::force2
