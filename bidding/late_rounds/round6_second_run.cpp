#include "bidding/late_rounds/round6_cue_steps.h"
#include "bidding/late_rounds/round6_frame.h"

namespace kestrix::late_rounds {

namespace {

// The slam continuations and strong two-club rows come later: they decide
// nothing yet.
bool Round6SlamAndStrongTwoRows(Round6Frame&) { return false; }

} // namespace

// The rows after the mid-point, in order, while nothing is decided.
void Round6SecondRun(Round6Frame& f)
{
    if (Round6SlamAndStrongTwoRows(f) || f.ReturnNow) return;
    if (Round6ReverseAndLongSuitRows(f) || f.ReturnNow) return;
    Round6CueBidRows(f);
}

} // namespace kestrix::late_rounds
