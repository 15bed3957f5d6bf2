#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round6_cue_steps.h"
#include "bidding/late_rounds/round6_frame.h"

namespace kestrix::late_rounds {

namespace {

// The slam continuations and strong two-club rows come later: they decide
// nothing yet.
bool Round6SlamAndStrongTwoRows(Round6Frame&) { return false; }

// The reverse, fourth-suit and long-suit rows come later: they decide
// nothing yet.
bool Round6ReverseAndLongSuitRows(Round6Frame&) { return false; }

// A hand the side has made no cue bid with goes to the late-auction call;
// when it decides nothing the cue-bid rows go on.
bool LateCallWithoutCueBids(Round6Frame& f)
{
    if (f.Decided || f.SideCue) return false;
    LateAuctionCall(f.Decided);
    return f.Decided;
}

} // namespace

// The rows after the mid-point, in order, while nothing is decided.
void Round6SecondRun(Round6Frame& f)
{
    if (Round6SlamAndStrongTwoRows(f) || f.ReturnNow) return;
    if (Round6ReverseAndLongSuitRows(f) || f.ReturnNow) return;
    if (LateCallWithoutCueBids(f)) return;
    Round6CueBidRows(f);
}

} // namespace kestrix::late_rounds
