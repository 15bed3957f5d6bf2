// The fourth call after the side's two-bid openings: the weak two's
// continuation, and after the strong 2C the grand slam in notrump, the
// passes at the slam level, the reply to partner's ace ask and the later
// strong-two calls. Every path marks the later rounds begun.
#include "bidding/common/reads.h"
#include "bidding/fourth_call/ace_reply.h"
#include "bidding/fourth_call/fourth_call_frame.h"
#include "bidding/two_bids/entries.h"
#include "core/first_bid_tests.h"

namespace kestrix::fourth_call {

namespace {

enum class Step { Next, ToEnd, Return };

// The strong-two group: none of its rules decides, or one ends the run.
Step StrongTwoGroup(FourthCallFrame& f)
{
    const TCallRec& c = CurrentContract();
    if (CallIs(f.Last, '6', 't') && c.Level < '7' && f.Second.Strain == 't' && TotalPts >= 13) {
        f.CallNow('1', 't');
        return Step::Return;
    }
    if (c.Level > '5' && f.OppSuit == ' ') {
        f.MarkPassChosen();
        return Step::ToEnd;
    }
    const bool askMade =
        (IsConvOn("BlackWoodF") && CallIs(f.Last, '4', 't')) || (IsConvOn("GerberF") && CallIs(f.Last, '4', 'c'));
    if (f.Second.Strain != 't' && askMade && !(f.OppFirst.Level == '4' && f.OppFirst.Strain >= 'h')) {
        MakeAceAskReply(f.Decided);
        return f.Decided ? Step::Return : Step::ToEnd;
    }
    if (PartnerHoldsContract() && f.Last.Level >= '6' && NoAceAskUnderWay() && !f.SideCue) {
        f.MarkPassChosen();
        return Step::ToEnd;
    }
    FourthCallAfterStrongTwo(f.WeakTwoDone);
    if (f.WeakTwoDone) {
        StoreSideFourthBid();
        return Step::Return;
    }
    return Step::ToEnd;
}

} // namespace

RunEnd FourthCallRunB(FourthCallFrame& f)
{
    f.LastSuit = SideLastCallSuit();
    const bool weakTwo = SideOpenedWeakTwo();
    if (!f.Decided && weakTwo && f.First.Strain != 'c' && !(f.First.Strain == 'd' && BenjaminTwosOn())) {
        FourthCallAfterWeakTwo(f.Decided, f.Strain);
    } else if (!f.Decided && weakTwo && SideFirstBidStrongTwo()) {
        if (StrongTwoGroup(f) == Step::Return) return RunEnd::Return;
    }
    LaterRoundF = true;
    return RunEnd::GoOn;
}

} // namespace kestrix::fourth_call
