// The round-four continuation: the rest of the partnership's fifth call
// when the round-four decider's own rules decided nothing. It reads the
// hand and the auction once, tries its rule groups in order, stops on a
// transfer's slam, sends the side's notrump auctions to their own rules,
// and hands the other auctions to the middle and last rule sets of the
// round. A rule ends the routine by making its call or passing.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/pass_and_mark.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round4_continuation_frame.h"
#include "core/auction_record.h"
#include "core/bid_evaluators.h"
#include "core/holdings.h"

namespace kestrix {

namespace late_rounds {

// A strain that names no suit and no notrump would make no call at all:
// the seat passes instead, so the turn still ends in one call.
bool Round4ContinuationFrame::BidKept(WideChar strain)
{
    if (!NamesABidStrain(strain)) return Pass();
    Strain = strain;
    MakeBid(Strain);
    Ended = true;
    return true;
}

bool Round4ContinuationFrame::AskForAces(bool& flag)
{
    StartAceAsk(flag, Strain);
    return BidKept(Strain);
}

bool Round4ContinuationFrame::Pass()
{
    Round4ContinuationPass();
    Ended = true;
    return true;
}

bool Round4ContinuationFrame::EndAfterHandOver(i32 callsBefore)
{
    if (RecordedCallCount() == callsBefore) Round4ContinuationPass();
    Ended = true;
    return true;
}

void Round4ContinuationPass()
{
    PassAndCount();
    PassChosenF = true;
}

namespace {

// Kings first, then queens, then jacks, at the given place of the suit,
// with no honour third: the first suit (S, H, C, D) found.
WideChar HonourWithoutThirdAt(i32 place)
{
    for (i32 rank : {kKing, kQueen, kJack})
        for (i32 suit = 1; suit <= 4; ++suit)
            if (HandRank(suit, place) == rank && HandRank(suit, 3) < kJack) return SuitToLetter(suit);
    return '0';
}

void LoadRound4ContinuationValues(Round4ContinuationFrame& f)
{
    f.LongSuit = LongestSuit();
    f.LongLetter = SuitToLetter(f.LongSuit);
    f.LongLen = LongestSuitLen();
    f.Agreed = SideAgreedSuit();
    SideFirstBid(f.First);
    f.StaymanUsed = SideUsedStayman();
    SideLastCall(f.Last);
    LenInSideLastCallSuit(f.LastLen);
    SideThirdBid(f.Third);
    SideSecondBid(f.Second);
    f.SecondLen = LenInSideSecondBidSuit();
    GetSideFlag(f.GameForce);
    f.StoppedSuits = CountStoppedSuits(false);
    OppFirstBid(f.OppFirst);
    f.JumpShifted = HasJumpShifted();
    f.TwoOverOne = SideTwoOverOne();
    f.SideCue = SideCueBid();
    // The rules read partner's suit through the cursor: 0 notrump, -1 a pass.
    CurSuit = LetterToSuit(f.Last.Strain);
}

// With a transfer completed, partner's six-level call over the side's
// notrump opening is passed at the Advanced level.
bool TransferSlamStop(const Round4ContinuationFrame& f)
{
    return Prefs.Advanced && !f.SideCue && f.Last.Level == '6' && f.First.Strain == 't' && TransferDoneF;
}

// The side's notrump auction: its two rule groups, and the notrump
// late-round call when neither of them spoke.
void NotrumpBranch(Round4ContinuationFrame& f)
{
    Round4ContinuationStaymanRules(f);
    if (f.Open()) Round4ContinuationNotrumpRules(f);
    if (!f.Open()) return;
    f.Decided = true;
    LateRoundFallbackCall();
}

// A suit contract after the side's cue bid: its slam rules end every path.
bool CueSlamGroupApplies(const Round4ContinuationFrame& f) { return f.SideCue && ContractStrain() != 't'; }

} // namespace

WideChar UnbackedHonourSuit()
{
    for (i32 place : {2, 1}) {
        const WideChar found = HonourWithoutThirdAt(place);
        if (found != '0') return found;
    }
    for (i32 suit = 1; suit <= 4; ++suit)
        if (HandRank(suit, 1) == kAce && HandRank(suit, 3) < kJack) return SuitToLetter(suit);
    return '0';
}

bool HasKQxUnshownSuit()
{
    for (i32 suit : {kSpades, kHearts, kDiamonds, kClubs})
        if (IsUnbidSuit(suit) && HandRank(suit, 1) == kKing && HandRank(suit, 2) == kQueen && HandRank(suit, 3) > 0)
            return true;
    return false;
}

} // namespace late_rounds

void Round4Continuation(bool& decided)
{
    using namespace late_rounds;
    Round4ContinuationFrame f(decided);
    LoadRound4ContinuationValues(f);

    Round4ContinuationJumpShiftRules(f);
    if (f.Open()) Round4ContinuationJumpShiftLaterRules(f);
    if (f.Open()) Round4ContinuationReverseAndTwoBidRules(f);
    if (f.Open()) Round4ContinuationTwoOverOneRules(f);
    if (!f.Open()) return;

    if (TransferSlamStop(f)) {
        f.Pass();
        return;
    }
    if (SideNTAuction()) {
        NotrumpBranch(f);
        return;
    }
    if (f.Decided) return;

    if (CueSlamGroupApplies(f)) {
        Round4ContinuationCueSlamRules(f);
        if (f.Open()) Round4ContinuationCueSlamLaterRules(f);
        return;
    }
    Round4ContinuationAceReplyAndNotrumpRules(f);
    if (!f.Open()) return;

    Open3MidDecider(f.Decided, f.PassWanted);
    if (f.PassWanted) {
        f.Pass();
        return;
    }
    if (f.Decided || PassChosenF) return;
    CompleteOpen3(f.Decided);
}

} // namespace kestrix
