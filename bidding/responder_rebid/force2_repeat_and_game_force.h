// The groups of the fourth call after a forcing response that follow the
// cue-bid chain, each in its own file, in the order
// Force2RepeatAndGameForceGroups runs them.
#pragma once

#include "bidding/responder_rebid/respond_force2_frame.h"

namespace kestrix::force2 {

// The side's second bid was 2NT; then a weak notrump rebid after the side's
// two-level opening and a new major after partner's two-level diamonds.
Force2End Force2AfterTwoNotrumpGroups(Force2Frame& f);
// The side's last call repeats its first bid's strain and the seat holds
// support for it; `entered` says whether the group's condition held.
Force2End Force2RepeatedSuitGroup(Force2Frame& f, bool& entered);
// Tried when the repeated-suit group was not entered: answers to ace asks
// and the game-force continuations.
Force2End Force2GameForceAnswers(Force2Frame& f);

} // namespace kestrix::force2
