// The round-four decider: the partnership's fifth call, mostly opener's
// third. It reads the hand and the auction once, tries its opening rules and
// the extra sub-decider, then its rule groups in order while nothing is
// decided, hands an undecided turn to the continuation, and closes by
// recording the side's fifth bid or passing.
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round4_decider_frame.h"
#include "bidding/slam/entries.h"
#include "core/auction_record.h"
#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "bidding/common/turn_reads.h"

namespace kestrix {

namespace late_rounds {

namespace {

void LoadRound4Values(Round4Frame& f)
{
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    SideFirstBid(f.First);
    SideLastCall(f.Last);
    // A pass names no strain (-1), notrump is 0.
    CurSuit = f.Last.Strain == 't' ? 0 : LetterToSuit(f.Last.Strain);
    f.PartnerSuit = CurSuit;
    f.PartnerSuitLen = BidHandCurSuitLen();
    f.StaymanUsed = SideUsedStayman();
    SideThirdBid(f.Third);
    SideSecondBid(f.Second);
    f.SecondSuit = f.Second.Strain == 't' ? 0 : LetterToSuit(f.Second.Strain);
    f.SecondSuitLen = LenInSideSecondBidSuit();
    f.Agreed = SideAgreedSuit();
    SideAcesShown(f.KeyCards);
    f.LongSuit = LongestSuit();
    f.LongLen = LongestSuitLen();
    f.LongLetter = f.LongSuit == 0 ? 't' : SuitToLetter(f.LongSuit);
    f.Losers = LosingTricksX2();
    GetSideFlag(f.SideFlag);
    OppFirstBid(f.OppFirst);
    f.TwoOverOne = SideTwoOverOne();
    f.JumpShifted = HasJumpShifted();
    f.CallFlag = SideCallFlag();
    f.SideCue = SideCueBid();
    MarkSuitsShownBySide();
    NoteOpponentLetters();
}

// The pass of this decider: made, counted and remembered.
void Round4Pass()
{
    PassBid();
    CountPass();
    PassChosenF = true;
}

bool SeatCalledThisTurn(i32 callsAtStart) { return RecordedCallCount() > callsAtStart; }

// The closing step: a pass wanted or owed, or the side's fifth bid stored.
void Round4Close(const Round4Frame& f, i32 callsAtStart)
{
    if (SeatJustPassed()) return;
    if (PassChosenF) {
        Round4Pass();
        return;
    }
    const bool notrumpFirst = f.First.Strain == 't';
    const bool redoubledHere = ContractRedoubled() && Doubler == BidLetter;
    if (!f.Decided && !SeatCalledThisTurn(callsAtStart) && notrumpFirst && !f.SideCue && !f.StaymanUsed &&
        !IsOvercaller() && !redoubledHere) {
        Round4Pass();
        return;
    }
    if (!(notrumpFirst && TransferDoneF)) StoreSideFifthBid();
    // The seat calls once: a turn that reached here with no call of its own
    // would leave the auction waiting, so it passes.
    if (!SeatCalledThisTurn(callsAtStart)) Round4Pass();
}

} // namespace

} // namespace late_rounds

void Round4Decider()
{
    using namespace late_rounds;
    Round4Frame f;
    PassChosenF = false;
    CallFlags[0] = false;
    const i32 callsAtStart = RecordedCallCount();
    LoadRound4Values(f);

    Round4OpeningRules(f);
    if (f.Exit == Round4Exit::None && !f.Decided) {
        bool passWanted = false;
        bool finished = false;
        Round4ExtraDecider(f.Decided, passWanted, finished, f.Strain);
        if (passWanted) {
            Round4Pass();
            return;
        }
        if (finished) {
            if (!SeatCalledThisTurn(callsAtStart)) Round4Pass();
            return;
        }
        if (f.Decided) f.Exit = Round4Exit::Close;
    }

    if (f.Exit == Round4Exit::None && !f.Decided) {
        Round4FiveLevelCueRule(f);
        Round4TakeoutDoubleRules(f);
        Round4OwnTakeoutDoublePass(f);
        Round4FourthSuitAnswer(f);
        // A pass chosen by now goes straight to the closing step.
        if (f.Open() && !PassChosenF) Round4LaterGroups(f);
        if (f.Open() && !PassChosenF) Round4Continuation(f.Decided);
    }

    switch (f.Exit) {
    case Round4Exit::EndNow:
    case Round4Exit::HandOver:
        // A routine that was to make the call and made none would leave the
        // seat without a call: it passes instead.
        if (!SeatCalledThisTurn(callsAtStart)) Round4Pass();
        return;
    case Round4Exit::Pass:
        Round4Pass();
        return;
    case Round4Exit::None:
    case Round4Exit::Close:
        break;
    }
    Round4Close(f, callsAtStart);
}

} // namespace kestrix
