// The late-auction decider's control-bidding group: while the side is
// cue-bidding, its opening rules, its slam rules, the cue chooser and the
// last rules are tried in turn. The group always decides the call, so the
// decider runs nothing after it but its common exit.
#include "bidding/late_rounds/late_cue_steps.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

void LateCueBidGroup(LateAuctionFrame& f)
{
    if (f.Decided || f.ReturnNow || !SideCueBid()) return;
    if (LateCueOpeningRules(f) || f.ReturnNow) return;
    if (LateCueSlamRules(f)) return;
    if (LateCueChooser(f)) return;
    LateCueLastRules(f);
}

} // namespace kestrix::late_rounds
