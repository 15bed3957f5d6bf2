// The partnership's fourth call in a suit auction: the entry values, the
// order of the sub-decider, the runs and the hand-overs, and the last
// hand-over when the weak-hand guard fails.
#include "bidding/fourth_call/entries.h"

#include "bidding/common/hand_predicates.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/fourth_call/fourth_call_frame.h"
#include "bidding/fourth_call/fourth_call_sub_frame.h"
#include "bidding/slam/entries.h"
#include "core/bid_memory.h"

namespace kestrix {

namespace fourth_call {

void LoadFourthCallValues(FourthCallFrame& f)
{
    f = FourthCallFrame{};
    LevelFixedF = false;
    CallFlags[0] = false;
    PassChosenF = false;

    // The hand by suit, lengths, HCP, total and adjusted points; the quick
    // tricks come with them, since the two-bid rules handed over to read them.
    LoadBidderValues();

    GetSideFlag(f.GameForce);
    f.SevenSuit = SevenCardSuit();
    MarkSuitsShownBySide();
    f.LongSuit = LongestSuit();
    f.LongLen = LongestSuitLen();
    SideAcesShown(f.KeyCards);
    f.SideCue = SideCueBid();
    f.OppSuit = OppLastSuit();
    SideFirstBid(f.First);
    SideThirdBid(f.Third);
    SideSecondBid(f.Second);
    OppSecondBid(f.OppSecond);
    OppFirstBid(f.OppFirst);
    f.Agreed = SideAgreedSuit();
    f.Losers = LosingTricksX2();
    f.LongLetter = SuitToLetter(f.LongSuit);
    SideLastCall(f.Last);
    LenInSideLastCallSuit(f.LastLen);
    f.FirstLen = LenInSideFirstBidSuit();
    f.TwoOverOne = SideTwoOverOne();
}

RunEnd FourthCallLastHandOver(FourthCallFrame& f)
{
    const bool passedHandsAround = Intervener == PartnerLetter() && !SideOpenedStrongTwo() && !ReverseMade &&
                                   !f.SideCue && LhoIsPassedHand() && RhoIsPassedHand() && IsPassedHand();
    if (!f.Decided && passedHandsAround) {
        PassedHandRebidDecider(f.Decided, f.PassWanted, f.OtherStop, f.Strain);
        if (f.PassWanted) {
            FourthCallFrame::PassAndClearJumpShift();
            return RunEnd::Tail;
        }
        if (!f.OtherStop) {
            f.MakeFourthCall();
            return RunEnd::Return;
        }
        return RunEnd::Tail;
    }
    // With a call already chosen (a pass wish included) the two-over-one
    // rules only complete it.
    RespondForce2Decider(f.Decided);
    return RunEnd::Tail;
}

} // namespace fourth_call

using fourth_call::FourthCallFrame;
using fourth_call::RunEnd;

// The sub-decider first, then runs A to C; the weak-hand run when its guard
// holds, else the last hand-over; the tail after most calls.
void FourthCallDecider()
{
    FourthCallFrame f;
    fourth_call::LoadFourthCallValues(f);

    fourth_call::FourthCallSubDecider(f.Decided, f.PassWanted, f.StopNow);
    if (f.StopNow) return;
    if (f.PassWanted) f.MarkPassChosen();

    RunEnd end = fourth_call::FourthCallRunA(f);
    if (end == RunEnd::GoOn) end = fourth_call::FourthCallRunB(f);
    if (end == RunEnd::GoOn) end = fourth_call::FourthCallRunC(f);
    if (end == RunEnd::GoOn) {
        switch (fourth_call::FourthCallRunD(f)) {
        case fourth_call::RunDEnd::Made: return;
        case fourth_call::RunDEnd::ToExit:
            fourth_call::FourthCallExitBlock(f);
            end = RunEnd::Tail;
            break;
        case fourth_call::RunDEnd::GuardFailed: end = fourth_call::FourthCallLastHandOver(f); break;
        }
    }
    if (end == RunEnd::Tail) fourth_call::FourthCallTail(f);
}

} // namespace kestrix
