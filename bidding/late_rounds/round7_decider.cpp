// The round-seven decider: the partnership's eighth call, deep in a slam
// auction or a long forcing sequence. It reads the hand and the auction
// once, tries the first half's groups until a rule fires, passes through
// the gate to the slam sequence when none did, tries the second half while
// nothing is decided, and closes with the epilogue.
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round7_decider_frame.h"
#include "bidding/slam/entries.h"
#include "core/auction_record.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"

namespace kestrix {

namespace late_rounds {

namespace {

void LoadRound7Values(Round7Frame& f)
{
    LoadHandBySuit();
    f.Stage = SideSlamStage();
    SideLastCall(f.Last);
    SideFirstBid(f.First);
    SideFifthBid(f.Fifth);
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    CountSuitLengths();
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    f.Agreed = SideAgreedSuit();
    SideAcesShown(f.AcesShown);
    f.SideCue = SideCueBid();
    SideSecondBid(f.Second);
    SideFourthBid(f.Fourth);
    SideThirdBid(f.Third);
    GetSideFlag(f.GameForce);
    LenInSideLastCallSuit(f.LastLen);  // moves CurSuit to the last call's suit
    f.LongSuit = LongestSuit();
    f.LongLen = LongestSuitLen();
    f.LongLetter = SuitToLetter(f.LongSuit);
}

using Group = RuleOf<Round7Frame>;

// The first half: the groups are tried in order until a rule fires.
bool Round7FirstHalf(Round7Frame& f)
{
    static constexpr Group kGroups[] = {Round7AceAnswerRules, Round7ForcingAndGrandSlamForceRules, Round7SlamTryRules,
                                        Round7FiveNotrumpAndSixLevelRules, Round7ThreeLevelRules};
    return TryUntilOneFires(f, kGroups);
}

// The gate between the halves; false when the decider returns here.
bool Round7Gate(Round7Frame& f, i32 callsAtStart)
{
    if (f.SideCue) return true;
    if (!IsGameReached() && f.GameForce) return true;
    ContinueSlamConv(f.Decided);
    if (SeatJustPassed()) return false;
    if (!f.Decided && RecordedCallCount() == callsAtStart) f.PassNow();
    return !SeatJustPassed();
}

// The second half, tried while nothing is decided; true when a rule made
// the call (the decider then returns at once).
bool Round7SecondHalf(Round7Frame& f)
{
    static constexpr Group kGroups[] = {Round7TwoBidAndForcingSequenceRules, Round7CueBidAndSlamPlacementRules};
    for (Group g : kGroups) {
        if (f.Decided) return false;
        if (g(f)) return true;
    }
    return false;
}

bool AskUnderWayAtThisTable(const Round7Frame& f)
{
    const bool blackwood = !f.StageBlank() && (BlackwoodAsker == BidLetter || IsPartnerLetter(BlackwoodAsker));
    return blackwood || GerberAsker == BidLetter || IsPartnerLetter(GerberAsker);
}

// The epilogue. A call the maker refused, or a turn with nothing decided,
// ends in the decider's pass; the call maker may already have entered that
// pass for a refused bid, and the seat calls once.
void Round7Epilogue(Round7Frame& f, i32 callsAtStart)
{
    if (!f.Decided && AskUnderWayAtThisTable(f)) {
        ContinueSlamConv(f.Decided);
        return;
    }
    if (f.Passed) return;
    if ((PassChosenF || !f.Decided) && RecordedCallCount() == callsAtStart) f.PassNow();
}

} // namespace

} // namespace late_rounds

void Round7Decider()
{
    using namespace late_rounds;
    Round7Frame f;
    const i32 callsAtStart = RecordedCallCount();
    f.CallsAtEntry = callsAtStart;
    LoadRound7Values(f);

    bool goOn = true;
    if (!Round7FirstHalf(f)) goOn = Round7Gate(f, callsAtStart);
    // A service that made its call without marking the turn decided has
    // decided it all the same: nothing later may call again.
    if (RecordedCallCount() > callsAtStart) f.Decided = true;
    if (goOn && !Round7SecondHalf(f)) Round7Epilogue(f, callsAtStart);

    // The seat calls once: a slam service that was to make the call and made
    // none would leave the auction waiting, so the seat passes.
    if (RecordedCallCount() == callsAtStart) f.PassNow();
}

} // namespace kestrix
