#include "bidding/common/late_round_picks.h"

namespace kestrix {

// Stand-in until the late-round tests are built: no stopper is seen.
bool PartnerSuitStopped() { return false; }

} // namespace kestrix
