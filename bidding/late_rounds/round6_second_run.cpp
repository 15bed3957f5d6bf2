#include "bidding/late_rounds/round6_cue_steps.h"
#include "bidding/late_rounds/round6_frame.h"
#include "bidding/late_rounds/round6_slam_rows.h"

namespace kestrix::late_rounds {

namespace {

// The slam sequence under way, then the strong two-club block: once its
// gate holds, the block places every hand (its last row passes).
bool Round6SlamAndStrongTwoRows(Round6Frame& f)
{
    if (Round6SlamStageRows(f) || f.ReturnNow) return true;
    if (f.Decided || !StrongTwoClubOpening()) return false;
    return Round6StrongTwoFitRows(f) || f.ReturnNow || Round6StrongTwoLongSuitRows(f);
}

} // namespace

// The rows after the mid-point, in order, while nothing is decided.
void Round6SecondRun(Round6Frame& f)
{
    if (Round6SlamAndStrongTwoRows(f) || f.ReturnNow) return;
    if (Round6ReverseAndLongSuitRows(f) || f.ReturnNow) return;
    Round6CueBidRows(f);
}

} // namespace kestrix::late_rounds
