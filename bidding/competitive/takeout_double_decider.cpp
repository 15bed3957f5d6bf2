// The take-out-double decider: the call of a computer seat on its side's
// second or third turn in a competitive auction. It loads its facts, tries
// its rule groups in order and makes exactly one call: a bid through
// MakeBid, a double, its own pass, or the hand-over to AnswerPartnerBid.
#include "bidding/common/doubles.h"
#include "bidding/common/pass_and_mark.h"
#include "bidding/competitive/entries.h"
#include "bidding/competitive/takeout_double_decider_frame.h"
#include "bidding/competitive/takeout_double_tests.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "core/state.h"

namespace kestrix {

namespace {

void LoadFacts(TkOutDblFrame& f)
{
    f.Longest = LongestSuit();
    f.LongLen = LongestSuitLen();
    f.LongStrain = SuitToLetter(f.Longest);
    // Also points CurSuit at the side's last-call suit, which the raise reads.
    LenInSideLastCallSuit(f.PartnerLen);
    f.PartnerStrain = PartnerLastCallStrain();
    SideFirstBid(f.FirstBid);
    f.Losers = LosingTricksX2();
    f.Agreed = SideAgreedSuit();
}

// The call is made; the side's bid is booked.
void Epilogue(TkOutDblFrame& f)
{
    // A double recorded by this run is complete already. Only this run's
    // record counts: a take-out double of an earlier turn must not swallow
    // the bid decided now.
    if (!(f.DoubleRecorded && Doubler == BidLetter && TkOutDblMade)) MakeBid(f.Strain);
    if (PassChosenF) return;
    TCallRec second;
    SideSecondBid(second);
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    TCallRec oppSecond;
    OppSecondBid(oppSecond);
    if (second.By != ' ' && oppFirst.Strain == ' ' && oppSecond.By == 'D') StoreSideThirdBid();
    else if (SideSecondBidDoubled()) StoreSideThirdBid();
    else StoreSideSecondBid(Auction.Contract);
    SaveLastBid();
    if (Auction.Contract.Level == '1') SetSideCallFlag();
}

void RunGroups(TkOutDblFrame& f)
{
    TkOutDblOpeningRules(f);
    if (f.Ended) return;

    if (!f.Decided && IsConvOn("ModernTkOutResponseF") && SideRound() < 2) {
        ModernTkOutAnswerFirstBlock(f);
        if (f.Ended) return;
        ModernTkOutAnswerSecondBlock(f);
        if (f.Ended) return;
        if (!f.Decided) {
            TkOutDblPass(f);
            return;
        }
        Epilogue(f);
        return;
    }
    if (!f.Decided) {
        TraditionalTkOutAnswers(f);
        if (f.Ended) return;
    }
    if (!f.Decided) {
        GeneralTkOutAnswers(f);
        if (f.Ended) return;
    }
    if (!f.Decided) {
        TkOutDblPass(f);
        return;
    }
    Epilogue(f);
}

} // namespace

void TkOutDblPass(TkOutDblFrame& f)
{
    if (!HasPassed() && f.FirstBid.By != BidLetter) MarkPassedHand();
    PassBid();
    CountPass();
    MarkPassFlag();
    f.Ended = true;
}

bool MarkDoubleOrRedouble()
{
    // The call maker takes a plain double mark over a doubled contract as a
    // second double; the mark is set here from what the auction allows.
    const RecordedCall dbl{BidLetter, 'D', 'b'};
    const RecordedCall rdbl{BidLetter, 'R', 'D'};
    if (IsLegalCall(AuctionCalls, dbl)) {
        CallFlags[1] = true;
        CallFlags[2] = false;
        return true;
    }
    if (IsLegalCall(AuctionCalls, rdbl)) {
        CallFlags[1] = false;
        CallFlags[2] = true;
        return true;
    }
    return false;
}

bool TkOutDblDouble(TkOutDblFrame& f)
{
    // A double that cannot stand (the side's own undoubled contract, a
    // redoubled one) makes no call: the rule then does not decide and the
    // later rules go on.
    if (!MarkDoubleOrRedouble()) return false;
    const i32 before = RecordedCallCount();
    MakeDoubleCall();
    if (RecordedCallCount() == before) return false;
    f.Decided = true;
    return true;
}

bool RecordTkOutDblOfFirstBid(TkOutDblFrame& f)
{
    if (!MarkDoubleOrRedouble()) return false;
    MakeDoubleCall();
    TkOutDblMade = true;
    f.DoubleRecorded = true;
    Doubler = BidLetter;
    DbledCall = f.FirstBid;
    FinishCall();
    return true;
}

void BidLimitRaiseTwoNotrump(TkOutDblFrame& f)
{
    BidAt(f, '2', 't');
    MarkJumpShift('t');
    SetSideAgreedSuit(f.PartnerStrain);
    if (Prefs.ALmtR) LimitRaiseAlert = true;
}

void RaisePartnerSuit(TkOutDblFrame& f)
{
    const WideChar p = f.PartnerStrain;
    const i32 len = f.PartnerLen;
    const WideChar level = Auction.Contract.Level;
    const bool doubled = Auction.Contract.By == 'D';
    const bool majorOrNotrump = p >= 'h';
    if (AdjPts >= 19 && majorOrNotrump && len >= 4) {
        Auction.NewLevel = '4';
    } else if (AdjPts >= 16 && len < 4 && doubled && f.FirstBid.By == BidLetter) {
        Auction.NewLevel = '1';
    } else if (p == 'c' && len == 7) {
        Auction.NewLevel = '4';
    } else if (p == 'd' && len >= 7) {
        Auction.NewLevel = '5';
    } else if (!majorOrNotrump && len > 7) {
        Auction.NewLevel = '5';
    } else if (AdjPts >= 16) {
        Auction.NewLevel = static_cast<WideChar>(level + 2);
        MarkSideJumpBid();
    } else if (AdjPts <= 10 && !TkOutDblMade &&
               (len >= 6 || (len == 5 && level == '1' && IsSuit(CurSuit) && HandRank(CurSuit, 2) >= kTen &&
                             IsPassedHand() && AdjPts >= 9))) {
        Auction.NewLevel = static_cast<WideChar>(level + 2);
        MarkSideJumpBid();
    } else if (!majorOrNotrump && AdjPts >= 10 && len >= 5 && OppMadeTakeoutDbl()) {
        Auction.NewLevel = (NegDoubler != ' ' && level == '2' && f.FirstBid.Level == '2') ? '4' : '3';
    } else {
        Auction.NewLevel = '1';
    }
    f.Decided = true;
    f.Strain = p;
    SetSideAgreedSuit(p);
}

void TkOutDblDecider()
{
    TkOutDblFrame f;
    const i32 before = RecordedCallCount();
    f.CallsAtEntry = before;
    LoadFacts(f);
    RunGroups(f);
    // Every turn ends in one call: a run whose call did not stand passes.
    if (RecordedCallCount() == before) {
        f.Ended = false;
        TkOutDblPass(f);
    }
}

// The second-call deciders know this decider by this name.
void TakeoutDblDecision() { TkOutDblDecider(); }

} // namespace kestrix
