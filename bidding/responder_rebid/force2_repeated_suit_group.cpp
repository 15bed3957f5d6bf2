#include "bidding/responder_rebid/force2_repeat_and_game_force.h"

namespace kestrix::force2 {

// The rules for a repeated first suit with support are still to be built: the group is not entered yet.
Force2End Force2RepeatedSuitGroup(Force2Frame&, bool& entered)
{
    entered = false;
    return Force2End::GoOn;
}

} // namespace kestrix::force2
