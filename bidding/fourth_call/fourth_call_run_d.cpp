// The weak-hand run of the fourth call: its guard, then its groups in
// order. The first rules and a few later ones make their call at once; the
// others only choose, and the exit block makes the call.
#include "bidding/common/doubles.h"
#include "bidding/fourth_call/run_d_rules.h"

namespace kestrix::fourth_call {

namespace {

// The run is for hands below 19 total points that have not reversed,
// cue-bid or jump-shifted, in auctions not forced to game.
bool WeakHandGuardHolds(const FourthCallFrame& f)
{
    if (f.WeakTwoDone || ReverseMade || f.SideCue || f.Decided) return false;
    if (HasJumpShifted() || PartnerJumpShifted()) return false;
    if (TotalPts >= 19) return false;
    if (SideCallFlag() || f.GameForce) return false;
    if (SideJumpBid() && !(AdjPts < 8 && f.OppSuit == ' ')) return false;
    return true;
}

} // namespace

namespace run_d {

void PenaltyDoubleNow()
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    StoreSideFourthBid();
}

} // namespace run_d

RunDEnd FourthCallRunD(FourthCallFrame& f)
{
    using namespace run_d;
    if (!WeakHandGuardHolds(f)) return RunDEnd::GuardFailed;
    if (FirstRules(f) == GroupEnd::Made) return RunDEnd::Made;
    AfterNotrumpRules(f);
    TwoOverOneAndRaiseRules(f);
    RebidSuitRules(f);
    StrongAndNewSuitRules(f);
    if (LongSuitRules(f) == GroupEnd::Made) return RunDEnd::Made;
    if (PartnerSuitRules(f) == GroupEnd::Made) return RunDEnd::Made;
    if (SupportRules(f) == GroupEnd::Made) return RunDEnd::Made;
    if (ClosingRules(f) == GroupEnd::Made) return RunDEnd::Made;
    return RunDEnd::ToExit;
}

} // namespace kestrix::fourth_call
