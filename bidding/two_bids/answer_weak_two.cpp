// The answer to partner's weak two-bid: the competitive rules when the
// opponents have doubled for take-out or bid a suit, the strong-hand and
// constructive rules of an undisturbed auction, and the pass.
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/first_call/entries.h"
#include "bidding/common/slam_calls.h"
#include "bidding/two_bids/two_bid_helpers.h"
#include "bidding/two_bids/two_bids.h"
#include "bidding/two_bids/entries.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/suit_finders.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"

namespace kestrix {

using namespace two_bids;

namespace {

struct TWeakAnswer {
    i32 PL = 0;
    WideChar PS = 'b';
    i32 LS = 0, L = 0;
    WideChar LSL = 'b';
    i32 LTC = 0;
    bool* Decided = nullptr;
    WideChar* Strain = nullptr;
};

TWeakAnswer WA;

bool DecidedOrPassed() { return *WA.Decided || PassChosenF; }

void Bid(WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    *WA.Strain = strain;
    *WA.Decided = true;
}

void Cheapest(WideChar strain) { Bid('1', strain); }

void RaiseTo(WideChar level)
{
    Bid(level, WA.PS);
    SetSideAgreedSuit(WA.PS);
}

void Pass()
{
    *WA.Decided = true;
    PassChosenF = true;
}

void AgreeAndAsk()
{
    SetSideAgreedSuit(WA.PS);
    StartAceAsk(*WA.Decided, *WA.Strain);
}


bool MajorPS() { return IsMajorStrain(WA.PS); }
bool TwoDiamonds() { return WA.PS == 'd'; }
i32 LRank(i32 slot) { return RankAt(WA.LS, slot); }
i32 Kings() { return CountKings(); }
bool BelowFourOrUnderPS() { return ContractLevel() < 4 || (ContractLevel() == 4 && CurrentContract().Strain < WA.PS); }
// Support for the strong-hand rules: three cards, or a queen-second doubleton
// in a major.
bool Support() { return WA.PL >= 3 || (WA.PL == 2 && MajorPS() && PartnerRank(2) >= kQueen); }
bool JumpToFour() { return ContractLevel() == 2 || (ContractLevel() == 3 && CurrentContract().Strain < WA.PS); }

// ---- Competitive rules ----

void RaiseWithSupport()
{
    *WA.Strain = WA.PS;
    SetSideAgreedSuit(WA.PS);
    *WA.Decided = true;
    const i32 cl = ContractLevel();
    if (!Prefs.Basic && AdjPts >= 26 && WA.PL >= 2 && PartnerRank(1) >= kQueen) {
        BidGrandSlamForce(*WA.Decided, *WA.Strain);
        return;
    }
    if (AdjPts >= 26 && WA.PL >= 2 && !AceAskUnsuitable()) {
        StartAceAsk(*WA.Decided, *WA.Strain);
        return;
    }
    if (HCP >= 16 && cl >= 5 && ByOpponentUndoubled() && HasSingleton() && FirstSingletonStrain() == CurrentContract().Strain) {
        MarkPenaltyDbl();
        MakeDoubleCall();
        return;
    }
    if (MajorPS() && WA.PL >= 4) {
        Auction.NewLevel = '4';
        if (JumpToFour()) MarkSideJumpBid();
        else if (WA.PL >= 5 && AdjPts >= 13 && OppMadeMichaels()) LevelFixedF = true;
        return;
    }
    if (TwoDiamonds() && (WA.PL >= 5 || (WA.PL == 4 && PartnerRank(2) >= kJack))) {
        Auction.NewLevel = '5';
        return;
    }
    if (TwoDiamonds() && AdjPts >= 17 && cl < 4 && WA.LTC <= 15 && WA.PL >= 3) {
        const bool five = AdjPts >= 20 || (FirstSingletonStrain() == CurrentContract().Strain && !HasSingletonKQJ());
        Auction.NewLevel = five ? '5' : '4';
        if (JumpToFour()) MarkSideJumpBid();
        return;
    }
    if (BelowFourOrUnderPS() && AdjPts >= 16 && WA.PL == 2 && PartnerRank(2) >= kJack && MajorPS()) {
        Auction.NewLevel = '4';
        if (cl == 2) MarkSideJumpBid();
        return;
    }
    if (OppMadeTakeoutDbl() && WA.LS != 0 && WA.LSL != SideAgreedSuit() && LRank(2) == kKing &&
        !(MajorPS() && WA.PL <= 3 && AdjPts < 12 && IsMajorSuit(WA.LS))) {
        SetSideAgreedSuit('b');
        Cheapest(WA.LSL);
        SetSideCallFlag();
        return;
    }
    if (AdjPts >= 15 && WA.PL >= 3 && MajorPS()) {
        Auction.NewLevel = '4';
        if (cl == 2) MarkSideJumpBid();
        return;
    }
    Auction.NewLevel = '1';
}

bool RaiseApplies()
{
    const bool support = WA.PL >= 4 || (WA.PL == 3 && AdjPts >= 9) ||
                         (WA.PL == 3 && ContractLevel() == 2 && HCP >= 6 && OppMadeTakeoutDbl()) ||
                         (WA.PL == 2 && AdjPts >= 16 && MajorPS());
    return support && (ContractLevel() <= 4 || AdjPts >= 19);
}

void MajorSuitOfOwn()
{
    const bool ace = LRank(4) == kJack && HCP >= 19;
    Bid(ace ? '4' : '1', WA.LSL);
}

void CompetitiveRules()
{
    const i32 cl = ContractLevel();
    const WideChar cs = CurrentContract().Strain;
    const bool tod = OppMadeTakeoutDbl();
    if (WA.L >= 7 && WA.PL <= 2 && IsMajorSuit(WA.LS) && WA.L + LongSuitQuality() >= 10 && ByOpponentUndoubled() &&
        (cl < 4 || (cl == 4 && cs < WA.LSL))) {
        Cheapest(WA.LSL);
        return;
    }
    if (cl <= 2 && WA.PL <= 3 && TotalPts <= 15 && WA.L >= 7) {
        bool spare = false;
        const WideChar savedBidder = PreemptBidder;
        PreemptiveBid(false, *WA.Strain, *WA.Decided, spare);
        if (*WA.Decided && Auction.NewLevel >= '4') return;
        // The offer below game is withdrawn with its preempt marks.
        *WA.Decided = false;
        if (PreemptBidder == BidLetter && savedBidder != BidLetter) {
            PreemptBidder = savedBidder;
            PreemptAlert = false;
        }
    }
    const bool c3Skipped = !tod && WA.PS == 's';
    if (!c3Skipped && IsMinorSuit(WA.LS) && WA.L >= 6 && WA.PL <= 2 && LRank(2) >= kTen &&
        (WA.L >= 8 || WA.PL >= 1 || HCP >= 16) &&
        !(TwoDiamonds() && WA.LS == kClubs && WA.PL >= 2 && AdjPts >= 16)) {
        Cheapest(WA.LSL);
        return;
    }
    if (WA.PL <= 3 && cl == 2 && HCP >= 16 && TwoDiamonds() && StopsOppSuit(true) && IsBalanced()) {
        Bid('3', 't');
        MarkJumpShift('t');
        return;
    }
    if (WA.PL <= 3 && WA.L >= 7 && WA.L + LongSuitQuality() >= 11 && !ContractDoubled() && cl < 3 && AdjPts >= 19) {
        Cheapest(WA.LSL);
        return;
    }
    if (RaiseApplies()) {
        RaiseWithSupport();
        return;
    }
    const bool longMajor = IsMajorSuit(WA.LS) &&
                           ((WA.L >= 6 && LRank(2) >= kQueen) || (WA.L >= 7 && LRank(2) >= kTen));
    if (tod && TotalPts >= 13 && WA.PL <= 1 && TwoDiamonds() && longMajor) {
        MajorSuitOfOwn();
        return;
    }
    if (tod && TotalPts >= 13 && WA.PL <= 1) {
        CallFlags[1] = false;
        CallFlags[2] = true;
        MarkPenaltyDbl();
        MakeDoubleCall();
        *WA.Decided = true;
        return;
    }
    if (longMajor && WA.PL <= 1 && !(WA.L == 6 && cs > WA.LSL && HCP < 19)) {
        MajorSuitOfOwn();
        return;
    }
    const bool notVul = !IsSideVul();
    if (notVul && MajorPS() && (WA.PL >= 4 || (WA.PL == 3 && PartnerRank(1) >= kJack)) && AdjPts >= 8) {
        RaiseTo('1');
        return;
    }
    if (AdjPts >= 19 && WA.PL >= 2) {
        if (cl <= 3) MarkSideJumpBid();
        RaiseTo(AdjPts >= 22 && TwoDiamonds() ? '5' : '4');
        return;
    }
    if (notVul && MajorPS() && (WA.PL >= 3 || (WA.PL == 2 && PartnerRank(1) >= kTen)) && AdjPts >= 12) {
        RaiseTo('1');
        return;
    }
    if (notVul && TwoDiamonds() && WA.PL <= 2 && AdjPts >= 16 && WA.L >= 6 && WA.L + LongSuitQuality() >= 9 && cs != WA.LSL) {
        Cheapest(WA.LSL);
        return;
    }
    const WideChar ol = OppLastSuit();
    if (WA.L >= 8 && WA.L + LongSuitQuality() >= 10 && WA.LSL != WA.PS && WA.LSL != ol) {
        Bid('4', WA.LSL);
        return;
    }
    if (ol != WA.LSL && ol > WA.PS && ol != 't' && IsSuitStrain(ol) && HCP >= 14 && HasGoodHoldingInBidSuit() &&
        HasLengthInContractStrain()) {
        MarkPenaltyDbl();
        MakeDoubleCall();
        *WA.Decided = true;
        return;
    }
    if (ol != WA.LSL && ol != 't' && cl < 3 && HCP >= 16 && !HasVoid() && HasSingleton() && WA.PL <= 1 &&
        WA.L >= 5 && WA.L <= 7 && StopsOppSuit(true)) {
        if (HCP >= 19 && HasFirmStopper(true)) {
            Bid('3', 't');
            MarkJumpShift('t');
        } else {
            Cheapest('t');
        }
        return;
    }
    Pass();
}

// ---- Undisturbed rules: strong hands ----

bool StrongHandRules()
{
    const bool rhoPassed = RhoHasPassed();
    const i32 cl = ContractLevel();
    if (AdjPts >= 22 && WA.PL >= 5 && PartnerRank(2) >= kQueen && HasShortSuit()) {
        RaiseTo(AdjPts >= 25 ? '7' : '6');
        return true;
    }
    if (!Prefs.Basic && AdjPts >= 27 && WA.PL >= 2 && CountAces() == 4 &&
        (Kings() >= 3 || (Kings() == 2 && (HasVoid() || (HasSingleton() && !HasSingletonKQJ()))))) {
        BidGrandSlamForce(*WA.Decided, *WA.Strain);
        return true;
    }
    if (WA.PL >= 2 && PartnerRank(1) == kAce && !AceAskUnsuitable() &&
        (AdjPts >= 26 || (AdjPts >= 22 && HasSingleton() && (PartnerRank(2) >= kJack || WA.PL >= 3)))) {
        AgreeAndAsk();
        return true;
    }
    if (AdjPts >= 22 && WA.PL >= 3 && CountAces() == 3 && Kings() >= 2 && SolidSuitWithSideAK() && !AceAskUnsuitable()) {
        AgreeAndAsk();
        return true;
    }
    if (cl < 4 && AdjPts >= 22 && WA.PL >= 2 && PartnerRank(2) >= kQueen && CountAces() >= 2 && !HasVoid()) {
        AgreeAndAsk();
        return true;
    }
    if (AdjPts >= 25 && WA.PL >= 4 && CountAces() == 4 && AceAskUnsuitable()) {
        RaiseTo('6');
        return true;
    }
    if (HCP >= 17 && HCP <= 21 && WA.PL <= 2 && WA.L >= 6 && (LRank(1) == kQueen || LRank(1) == kKing) && CountAces() == 3) {
        Cheapest(WA.LSL);
        SetSideCallFlag();
        return true;
    }
    if (TotalPts >= 14 && rhoPassed && WA.LTC <= 15 && WA.PL == 2 && WA.L >= 7 && LRank(4) >= kTen - 1 &&
        !(HasShortSuit() && AdjPts >= 20 && IsConvOn("SplinterF"))) {
        Bid('4', WA.LSL);
        SetSideCallFlag();
        return true;
    }
    const bool singletonLow = !HasSingleton() || RankAt(LetterToSuit(FirstSingletonStrain()), 1) < kKing;
    if (IsConvOn("SplinterF") && AdjPts >= 22 && rhoPassed && Support() && (ClubLen < 2 || DiamondLen < 2) &&
        MajorPS() && singletonLow) {
        TrySplinterBid(*WA.Decided, *WA.Strain);
        if (*WA.Decided) return true;
    }
    if (!IsConvOn("RKCF") && AdjPts >= 21 && rhoPassed && WA.PL >= 4 && PartnerRank(1) >= kQueen && HasVoid()) {
        BidGrandSlamForce(*WA.Decided, *WA.Strain);
        return true;
    }
    if (AdjPts >= 22 && rhoPassed && Support() && HasShortSuit()) {
        Cheapest('t');
        SetSideCallFlag();
        return true;
    }
    if (AdjPts >= 27 && WA.PL >= 3 && CountAces() >= 3 && Kings() >= 3 && !AceAskUnsuitable()) {
        AgreeAndAsk();
        return true;
    }
    if (AdjPts >= 21 && rhoPassed && WA.LTC <= 12 && Support() && !AceAskUnsuitable()) {
        SetSideAgreedSuit(WA.PS);
        const bool kings = (Kings() >= 3 && TwoDiamonds()) || (Kings() >= 2 && MajorPS()) || WA.PS == 's';
        if (CountAces() == 4 && kings) {
            StartAceAsk(*WA.Decided, *WA.Strain);
        } else if (WA.PL >= 3 && CountAces() == 4 && (HasTrumpKing() || HasTrumpQueen()) &&
                   (AdjPts >= 26 || (AdjPts >= 22 && HasShortSuit()))) {
            RaiseTo('6');
        } else if (WA.PL >= 3 && CountAces() == 3 && PartnerRank(2) < kKing && WA.LTC <= 12 && Kings() >= 2 &&
                   (HoldsQueen() || Kings() == 3)) {
            RaiseTo('6');
        } else if (WA.PL >= 3 && CountAces() >= 2 && Kings() >= 2 && MajorPS() && PartnerRank(3) >= kTen && HasSingleton() &&
                   (AdjPts >= 23 || (RankAt(LetterToSuit(FirstSingletonStrain()), 1) != kKing &&
                                     RankAt(LetterToSuit(FirstSingletonStrain()), 1) != kQueen))) {
            StartAceAsk(*WA.Decided, *WA.Strain);
        } else if (WA.PL >= 3 &&
                   (CountAces() >= 2 || (CountAces() == 1 && (PartnerRank(1) == kKing || PartnerRank(2) == kKing))) &&
                   AdjPts >= 22) {
            Cheapest('t');
            SetSideCallFlag();
        } else {
            RaiseTo(TwoDiamonds() ? '5' : '4');
        }
        return true;
    }
    if (AdjPts >= 23 && rhoPassed && WA.LTC <= 12 && WA.PL >= 2 && HasSingleton() && !HasSingletonKQJ() &&
        CountAces() >= 2 && !AceAskUnsuitable()) {
        StartAceAsk(*WA.Decided, *WA.Strain);
        return true;
    }
    if (AdjPts >= 16 && MajorPS() && WA.PL >= 2 && !rhoPassed && cl == 2 && CurrentContract().Strain == 't' &&
        (CountStoppedSuits(false) >= 3 || (CountStoppedSuits(false) >= 2 && HasVoid()))) {
        if (AdjPts >= 19) {
            RaiseTo('4');
            MarkSideJumpBid();
        } else {
            RaiseTo('1');
        }
        return true;
    }
    const bool longOwn = WA.L >= 7 || (WA.L == 6 && IsMajorSuit(WA.LS) && TwoDiamonds());
    if (AdjPts >= 17 && rhoPassed && longOwn && LRank(2) >= kQueen) {
        if (WA.LTC <= 4 && LRank(3) == kQueen && WA.PL <= 1 && IsMajorSuit(WA.LS) && TwoDiamonds()) {
            Cheapest(WA.LSL);
            SetSideCallFlag();
        } else if (WA.L >= 8 && (LRank(3) == kQueen || WA.L + LongSuitQuality() >= 11) && IsMinorSuit(WA.LS)) {
            Bid('5', WA.LSL);
        } else if (WA.LTC <= 12 && LRank(3) == kQueen) {
            Bid('4', WA.LSL);
        } else {
            Cheapest(WA.LSL);
            SetSideCallFlag();
        }
        return true;
    }
    if (LhoIsPassedHand() && cl == 2 && AdjPts >= 16 && AdjPts <= 18 && rhoPassed && WA.LTC <= 15 && Support()) {
        Cheapest('t');
        SetSideCallFlag();
        return true;
    }
    if (AdjPts >= 19 && rhoPassed && WA.PL >= 5 && CountAces() >= 3 && HasSingleton() && (AdjPts >= 22 || !HasSingletonKQJ())) {
        AgreeAndAsk();
        return true;
    }
    if (cl < 4 && AdjPts >= 22 && TwoDiamonds() && WA.PL >= 5 && PartnerRank(1) >= kQueen && CountAces() >= 3 && rhoPassed) {
        if (HasVoid()) RaiseTo('5');
        else StartAceAsk(*WA.Decided, *WA.Strain);
        return true;
    }
    if (HCP >= 19 && HCP <= 22 && rhoPassed && WA.PL <= 4 && TwoDiamonds() && IsBalanced() &&
        CountStoppedSuits(true) >= 3) {
        Bid('3', 't');
        MarkJumpShift('t');
        return true;
    }
    const bool lowSingleton = HasVoid() || (HasSingleton() && RankAt(LetterToSuit(FirstSingletonStrain()), 1) <= kTen);
    if (AdjPts >= 20 && rhoPassed && WA.LTC <= 10 && WA.PL >= 4 && MajorPS() && PartnerRank(2) == kKing &&
        CountAces() >= 2 && lowSingleton && FindKingQueenSuit() && !AceAskUnsuitable()) {
        AgreeAndAsk();
        return true;
    }
    if (AdjPts >= 17 && AdjPts <= 23 && rhoPassed && WA.LTC <= 15 && Support()) {
        RaiseTo('4');
        if (JumpToFour()) MarkSideJumpBid();
        return true;
    }
    const bool rhoPassedHand = RhoIsPassedHand();
    if (rhoPassedHand && cl == 2 && HCP >= 19 && rhoPassed && WA.PL <= 1) {
        Cheapest('t');
        SetSideCallFlag();
        return true;
    }
    if (rhoPassedHand && cl == 2 && HCP >= 18 && WA.L <= 5 && rhoPassed && WA.PL == 0 && CountStoppedSuits(true) >= 3) {
        Cheapest('t');
        SetSideCallFlag();
        return true;
    }
    const WideChar topEq = TopOfEqualLongSuits();
    if (HCP >= 16 && WA.PL <= 1 && (WA.LS != 0 || topEq != '0')) {
        const WideChar s = WA.LS != 0 ? WA.LSL : topEq;
        if (WA.LS == 0 && TotalPts >= 19 && RankAt(LetterToSuit(s), 2) >= kJack) {
            Bid('4', s);
        } else {
            Cheapest(s);
            SetSideCallFlag();
        }
        return true;
    }
    if (rhoPassedHand && cl == 2 && HCP >= 15 && rhoPassed && WA.PL <= 1) {
        Cheapest('t');
        SetSideCallFlag();
        return true;
    }
    const WideChar two = TwoSuiterLongSuit();
    if (rhoPassedHand && PartnerHoldsContract() && cl == 2 && CurrentContract().Strain != 'd' && WA.PL <= 1 && TotalPts >= 14 &&
        WA.L >= 6 && IsMajorSuit(WA.LS) && LRank(1) >= kQueen && IsSuitStrain(two) && two > WA.PS) {
        Cheapest(two);
        return true;
    }
    if (rhoPassedHand && LhoIsPassedHand() && PartnerHoldsContract() && cl == 2 && WA.PL <= 1 && TotalPts >= 13 &&
        WA.L >= 5 && IsMajorSuit(WA.LS) && LRank(1) >= kQueen && TwoDiamonds()) {
        Cheapest(WA.LSL);
        return true;
    }
    TCallRec last;
    SideLastCall(last);
    if (TotalPts >= 14 && IsSuitStrain(last.Strain) && WA.PL <= 1 && WA.L >= 7 && WA.L + LongSuitQuality() >= 10) {
        Cheapest(WA.LSL);
        return true;
    }
    return false;
}

// ---- Undisturbed rules: constructive hands ----

void ConstructiveRules()
{
    CurSuit = LetterToSuit(PartnerLastCallStrain());
    const bool rhoPassed = RhoHasPassed();
    const i32 cl = ContractLevel();
    const WideChar cs = CurrentContract().Strain;
    if (WA.PL <= 3 && TotalPts >= 16 && WA.L >= 5 && IsMajorSuit(WA.LS) && LRank(1) >= kQueen && TwoDiamonds() &&
        PartnerRank(1) >= kJack) {
        Cheapest(WA.LSL);
        return;
    }
    const bool support = WA.PL >= 4 || (WA.PL == 3 && MajorPS() && (!IsConvOn("ACOLF") || PartnerRank(1) >= kJack)) ||
                         (TwoDiamonds() && PartnerRank(1) >= kJack);
    if (TotalPts >= 16 && support) {
        *WA.Strain = WA.PS;
        *WA.Decided = true;
        if (TwoDiamonds() &&
            (AdjPts >= 21 || (AdjPts == 20 && WA.LTC <= 10 && HasSingleton() && PartnerRank(2) >= kQueen))) {
            Auction.NewLevel = '5';
        } else if (TwoDiamonds() && HCP >= 16 && HCP <= 18 && CountStoppedSuits(false) >= 3 && IsBalanced()) {
            Bid('3', 't');
            if (cl < 3) MarkJumpShift('t');
        } else if (AdjPts >= 19) {
            Auction.NewLevel = '4';
            if (cl == 2) MarkSideJumpBid();
        } else {
            Auction.NewLevel = '3';
        }
        return;
    }
    if (WA.PL >= 5 || (WA.PL >= 4 && MajorPS())) {
        if (cs == 't' && CurrentContract().Level == '4' && ByOpponentUndoubled() && HCP <= 12) {
            Pass();
            return;
        }
        const WideChar level = MajorPS() ? '4' : '5';
        if ((cl == 2 && level == '4') || (cl == 3 && cs < WA.PS)) MarkSideJumpBid();
        RaiseTo(level);
        return;
    }
    if (HCP >= 15 && WA.PL >= 2 && cs != 't') {
        Cheapest('t');
        SetSideCallFlag();
        return;
    }
    const WideChar two = TwoSuiterLongSuit();
    if (TotalPts >= 11 && cl == 2 && WA.PL <= 2 && IsSuitStrain(two) && two > cs && LRank(2) >= kTen &&
        LRank(1) >= kQueen) {
        Cheapest(two);
        return;
    }
    if (cl == 2 && MajorPS() && cs != 't' && HCP <= 2 && WA.PL >= 3) {
        MarkSideJumpBid();
        RaiseTo('4');
        return;
    }
    if (TwoDiamonds() && WA.PL <= 3 && PartnerHoldsContract() && HCP >= 14 && CountStoppedSuits(false) >= 3 &&
        !IsNot4333()) {
        Bid('3', 't');
        MarkJumpShift('t');
        return;
    }
    if ((WA.PL >= 4 || (WA.PL == 3 && PartnerRank(1) >= kJack)) && PartnerHoldsContract() &&
        !(IsPassedHand() && LhoIsPassedHand() && RhoIsPassedHand())) {
        if (WA.PL >= 5 && cl == 2) {
            MarkSideJumpBid();
            RaiseTo('4');
        } else {
            RaiseTo('1');
        }
        return;
    }
    if (AdjPts >= 16 && MajorPS() && WA.PL >= 2 && rhoPassed && cl == 2) {
        if (AdjPts >= 19) {
            RaiseTo('4');
            MarkSideJumpBid();
        } else {
            RaiseTo('1');
        }
        return;
    }
    if (HCP >= 13 && WA.PL <= 2 && !rhoPassed && cl == 2 && WA.L >= 7 && WA.L + LongSuitQuality() >= 10) {
        Bid('4', WA.LSL);
        return;
    }
    if (HCP <= 12 && TwoDiamonds() && WA.PL <= 3 && rhoPassed && cl == 2 && WA.L >= 7 && WA.L + LongSuitQuality() >= 10) {
        Cheapest(WA.LSL);
        return;
    }
    if (AdjPts >= 22 && MajorPS() && WA.PL >= 2 && !rhoPassed && CurrentContract().Level == '4' && cs == 't' &&
        HasStopper(kClubs) && HasStopper(kDiamonds)) {
        RaiseTo('1');
        return;
    }
    TCallRec last;
    SideLastCall(last);
    if (TotalPts >= 16 && IsSuitStrain(last.Strain) && WA.PL == 0 && WA.L >= 6 && WA.L + LongSuitQuality() >= 8) {
        Cheapest(WA.LSL);
        SetSideCallFlag();
        return;
    }
    Pass();
}

} // namespace

void BidGrandSlamForce(bool& decided, WideChar& strain)
{
    TCallRec last;
    SideLastCall(last);
    Auction.NewLevel = '5';
    strain = 't';
    GrandSlamForceBidder = BidLetter;
    if (Prefs.AGrandSlam) GrandSlamForceAlert = true;
    SetSideAgreedSuit(last.Strain);
    decided = true;
}

void AnswerWeakTwo(bool& decided, WideChar& strain)
{
    decided = false;
    WA = TWeakAnswer{};
    WA.Decided = &decided;
    WA.Strain = &strain;
    LenInSideLastCallSuit(WA.PL);
    TCallRec last;
    SideLastCall(last);
    WA.PS = last.Strain;
    WA.LS = LongestSuit();
    WA.L = LongestSuitLen();
    WA.LSL = WA.LS == 0 ? 't' : SuitToLetter(WA.LS);
    WA.LTC = LosingTricksX2();

    const WideChar ol = OppLastSuit();
    if (OppMadeTakeoutDbl() || !(ol == ' ' || ol == 0)) {
        CompetitiveRules();
        return;
    }
    if (CallFlags[1] || CallFlags[2]) return;
    if (StrongHandRules() || DecidedOrPassed()) return;
    ConstructiveRules();
}

} // namespace kestrix
