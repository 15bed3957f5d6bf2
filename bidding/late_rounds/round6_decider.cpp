#include "bidding/common/hand_tests.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round6_frame.h"
#include "bidding/slam/entries.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "bidding/common/turn_reads.h"

namespace kestrix {

namespace late_rounds {

bool PartnerAskedGerber(const Round6Frame& f)
{
    const bool asker = GerberAsker == PartnerLetter();
    if (IsConvOn("GerberF") && f.Last.Strain == 'c' && f.Agreed != 'c' && (f.Last.Level == '4' || f.Last.Level == '5') &&
        asker && f.Fifth.Strain == f.Agreed && f.Fifth.Level == '4')
        return true;
    return CallIs(f.Last, '4', 'c') && asker && f.Fifth.Strain == 't' && f.Fifth.Level <= '3';
}

namespace {

void LoadRound6Values(Round6Frame& f)
{
    LoadHandBySuit();
    PassChosenF = false;
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    f.Decided = false;
    SideLastCall(f.Last);
    SideFirstBid(f.First);
    SideSecondBid(f.Second);
    f.SecondNo = LetterToSuit(f.Second.Strain);
    SideThirdBid(f.Third);
    f.Agreed = SideAgreedSuit();
    f.StaymanUsed = SideUsedStayman();
    f.LongSuit = LongestSuit();
    f.LongLen = LongestSuitLen();
    f.SideCue = SideCueBid();
    GetSideFlag(f.SideFlag);
    f.HandSecondSuit = SuitToLetter(SecondSuitNum());
    SideFifthBid(f.Fifth);
    f.Losers = LosingTricksX2();
    f.JumpShifted = HasJumpShifted();
    f.PartnerSuit = PartnerLastCallSuit();
    SideFourthBid(f.Fourth);
    LenInSideLastCallSuit(f.LastLen);  // leaves CurSuit at the last call's suit
    f.TwoOverOne = SideTwoOverOne();
    f.LongLetter = SuitToLetter(f.LongSuit);
}

} // namespace

} // namespace late_rounds

// The partnership's seventh call: the first run of rows, the mid-point, the
// second run and the default cue bid, then the tail that makes sure the
// seat has called.
void Round6Decider()
{
    using namespace late_rounds;
    Round6Frame f;
    const i32 callsAtStart = RecordedCallCount();
    LoadRound6Values(f);
    Round6FirstRun(f);
    if (f.ReturnNow) return;

    SideAcesShown(f.KeyCards);
    SideKingsShown(f.ShownKings);
    if (!f.Decided && StaymanClubsF && SideSlamStage() == ' ') {
        f.PassAndSetDecided();
    } else {
        Round6SecondRun(f);
        if (f.ReturnNow) return;
        if (!f.Decided) Round6DefaultCueBid(f);
    }

    if (SeatJustPassed()) return;
    // The seat calls once: a call made this turn stands (a pass wish after
    // it adds nothing), and a decision whose routine entered no call ends
    // in a pass, as a turn with nothing decided does.
    if (RecordedCallCount() > callsAtStart) return;
    f.PassAndSetDecided();
}

} // namespace kestrix
