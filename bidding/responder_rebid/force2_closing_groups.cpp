#include "bidding/responder_rebid/force2_closing_groups.h"

namespace kestrix::force2 {

// The cue bids, fits and the strong-hand stage; the slam tries, preferences
// and last hand-offs after them are still to be built and decide nothing yet.
void Force2ClosingGroups(Force2Frame& f) { Force2CueBidsAndStrongHandStage(f); }

} // namespace kestrix::force2
