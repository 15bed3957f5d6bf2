// The round-eight decider: the partnership's ninth call, in a slam auction
// or a long competitive or forcing sequence. It reads the hand and the
// auction once, tries the slam-sequence rules until one fires, and closes:
// a call made stands, a refused one ends in a pass, and a turn with
// nothing decided goes to the second half.
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round8_decider_frame.h"
#include "bidding/slam/entries.h"
#include "core/auction_record.h"

namespace kestrix {

namespace late_rounds {

namespace {

void LoadRound8Values(Round8Frame& f)
{
    LoadHandBySuit();
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    CountSuitLengths();
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    SideLastCall(f.Last);
    SideKingsShown(f.KingsShown);  // the side's kings-shown cell
    f.StaymanUsed = SideUsedStayman();
    f.Agreed = SideAgreedSuit();
    f.AgreedNum = SideAgreedSuitNum();
    SideFirstBid(f.First);
    f.SideCue = SideCueBid();
    f.Stage = SideSlamStage();
    SideSecondBid(f.Second);
    SideThirdBid(f.Third);
    f.LongSuit = LongestSuit();
    f.LongLen = LongestSuitLen();
    f.LongLetter = SuitToLetter(f.LongSuit);
}

void Round8Pass()
{
    PassBid();
    CountPass();
}

} // namespace

} // namespace late_rounds

void Round8Decider()
{
    using namespace late_rounds;
    Round8Frame f;
    const i32 callsAtStart = RecordedCallCount();
    LoadRound8Values(f);

    Round8SlamSequenceRules(f);
    // A service that made its call without marking the turn decided has
    // decided it all the same: the second half may not call again.
    if (RecordedCallCount() > callsAtStart) f.Decided = true;
    if (!f.EndNow) {
        if (f.Decided) {
            // A bid the call maker refused: it may have entered the pass
            // itself, and the seat calls once.
            if (!SeatJustPassed() && PassChosenF && RecordedCallCount() == callsAtStart) Round8Pass();
        } else {
            Round8ControlBidAndSlamPlacementRules(f);
        }
    }

    // The seat calls once: a service that was to make the call and made
    // none, or a turn no rule has decided yet, ends in a pass.
    if (RecordedCallCount() == callsAtStart) Round8Pass();
}

} // namespace kestrix
