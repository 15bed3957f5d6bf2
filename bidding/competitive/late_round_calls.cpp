// Small later-round calls of the competitive rules: the reply to the grand
// slam force, the late-round fallback of opener's later rule sets and the
// advance after the side doubled their 1NT.
#include "bidding/opener_rebid/entries.h"
#include "bidding/competitive/entries.h"
#include "bidding/competitive/late_round_calls.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/pass_and_mark.h"

namespace kestrix {

bool HoldsTopTrumps(i32 n)
{
    const i32 trumps = LetterToSuit(SideAgreedSuit());
    if (!IsSuit(trumps) || n <= 0 || n > 13) return false;
    return HandRank(trumps, n) >= kQueen;
}

void GrandSlamForceReply(WideChar& strain, bool& made)
{
    const WideChar agreed = SideAgreedSuit();
    if (Prefs.Advanced) {
        Auction.NewLevel = '6';
        strain = HoldsTopTrumps(3) ? 's' : HoldsTopTrumps(2) ? 'h' : HoldsTopTrumps(1) ? 'd' : 'c';
    } else if (Prefs.Intm && HoldsTopTrumps(2)) {
        Auction.NewLevel = '7';
        strain = agreed;
    } else {
        Auction.NewLevel = '6';
        strain = agreed;
    }
    made = true;
    // After the side's weak two overcalled by the opponents the reply is
    // left to the caller's closing step, which makes it.
    if (SideOpenedWeakTwo() && IsConvOn("TwoWeakBidF") && !SideFirstBidStrongTwo() && OppOvercaller() != ' ') return;
    if (Prefs.Advanced && Prefs.AConsultMF) ConsultManualAlert = true;
    LevelFixedF = true;
    MakeBid(strain);
}

void LateRoundFallbackCall()
{
    CallFlags[0] = false;
    LoadHandBySuit();
    CountSuitLengths();
    GetTotalPoints(BidSeat, TotalPts);
    if ((CallFlags[1] || CallFlags[2]) && Auction.Contract.Level < '6') {
        i32 caseNum = 0;
        bool done = false;
        PenaltyDoubleDecision(caseNum, done);
        if (done) return;
    }
    const WideChar agreed = SideAgreedSuit();
    TCallRec last, third;
    SideLastCall(last);
    SideThirdBid(third);
    const bool stayman = SideUsedStayman();
    if (SideCueBid()) {
        if (agreed == last.Strain) {
            PassAndCount();
            return;
        }
        Auction.NewLevel = '1';
        WideChar c = ChooseCueBid(false, true);
        const TCallRec& k = Auction.Contract;
        if (c == '0' || k.Level >= '6' || (k.Level == '5' && k.Strain > c)) c = agreed;
        MakeBid(c);
        return;
    }
    WideChar s = 'b';
    if (NTLevel == 1) {
        const bool strong = (IsConvOn("T12_14") && HCP >= 14) || (IsConvOn("T15_17") && HCP >= 17) ||
                            (IsConvOn("T16_18") && HCP >= 18);
        if (stayman && Auction.Contract.Level > '5') {
            s = 'b';
        } else if (strong && last.Level == '6' && last.Strain == 't') {
            Auction.NewLevel = '7';
            s = 't';
        } else if (last.Strain == 't' && third.Strain == 'h' && stayman && SpadeLen >= 4) {
            Auction.NewLevel = '4';
            s = 's';
        }
    } else if (NTLevel == 2) {
        if (last.Strain == 't' && last.Level < '4' && third.Strain == 'h' && stayman && SpadeLen >= 4 &&
            !(LeadDirDbl && LeadDirDblBid.Suit == 3)) {
            Auction.NewLevel = '4';
            s = 's';
        }
    }
    if (s == 'b') PassAndCount();
    else MakeBid(s);
}

void AdvanceAfterDoubledNT()
{
    TCallRec second, last;
    OppSecondBid(second);
    if (second.By == ' ' || second.By == 0) return;
    const i32 theirs = LetterToSuit(second.Strain);
    const WideChar by = Auction.Contract.By;
    if (IsSuit(theirs) && HandSuitLen(theirs) >= 4 && HandRank(theirs, 2) >= kTen && by != 'D' && by != 'Z' &&
        by != PartnerLetter() && by != BidLetter) {
        MarkPenaltyDbl();
        MakeDoubleCall();
        return;
    }
    if (PartnerHasPassed()) {
        PassAndCount();
        return;
    }
    SideLastCall(last);
    i32 len = 0;
    LenInSideLastCallSuit(len);
    const i32 ps = LetterToSuit(last.Strain);
    WideChar s = 'b';
    if (TopOfEqualLongSuits() != '0') {
        s = 't';
    } else if (IsSuit(ps) && (len >= 4 || (len == 3 && HandRank(ps, 1) >= kJack))) {
        s = last.Strain;
        SetSideAgreedSuit(s);
    } else if (LongestSuit() != 0) {
        s = SuitToLetter(LongestSuit());
        SetSideCallFlag();
    }
    if (s == 'b') {
        PassAndCount();
        return;
    }
    Auction.NewLevel = '1';
    MakeBid(s);
}

} // namespace kestrix
