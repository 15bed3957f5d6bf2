#include "bidding/responder_rebid/force2_repeat_and_game_force.h"

namespace kestrix::force2 {

// After a 2NT second bid; then the repeated first suit with support, or,
// where that group is not entered, the game-force answers.
Force2End Force2RepeatAndGameForceGroups(Force2Frame& f)
{
    if (Force2AfterTwoNotrumpGroups(f) == Force2End::Return) return Force2End::Return;
    bool entered = false;
    if (Force2RepeatedSuitGroup(f, entered) == Force2End::Return) return Force2End::Return;
    if (entered) return Force2End::GoOn;
    return Force2GameForceAnswers(f);
}

} // namespace kestrix::force2
