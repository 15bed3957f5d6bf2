#include "bidding/responder_rebid/force2_repeat_and_game_force.h"
#include "bidding/responder_rebid/force2_repeated_suit.h"
#include "core/sides.h"

namespace kestrix::force2 {

// Partner has repeated the side's first suit and the seat holds support for
// it: three cards, or two of a major.
Force2End Force2RepeatedSuitGroup(Force2Frame& f, bool& entered)
{
    entered = !f.Done && f.First.Strain == f.Last.Strain && !SideOpenedWeakTwo() &&
              (f.LastLen >= 3 || (f.LastLen == 2 && IsMajorStrain(f.Last.Strain)));
    if (!entered) return Force2End::GoOn;
    RepeatedSuitFirstStage(f);
    if (f.Done) return Force2End::GoOn;
    return RepeatedSuitSecondStage(f);
}

} // namespace kestrix::force2
