// The late calls of an auction begun with the side's strong two: the first
// rules (passes and preferences after the waiting answer, the responder's
// long suit, support and slam tries), then the rules below game and those
// once game is reached. Every call is made here with MakeBid, or a pass is
// chosen with PassChosenF.
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/first_call/entries.h"
#include "bidding/two_bids/two_bid_helpers.h"
#include "bidding/two_bids/two_bids.h"
#include "bidding/two_bids/entries.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/suit_finders.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"

namespace kestrix {

using namespace two_bids;

namespace {

struct TLateStrong {
    TCallRec FB, SB, TB, B4, LB;
    i32 PL = 0, TBL = 0;
    WideChar AS = 'b';
    bool Stay = false, SSTA = false;
    i32 L = 0, LS = 0, Q = 0;
    WideChar LSL = 'b';
};

TLateStrong LT;

// ---- Ways a rule ends ----

// Enters the bid (level 0: cheapest); a strain that names nothing becomes
// a pass.
bool Call(WideChar level, WideChar strain)
{
    if (!(IsSuitStrain(strain) || strain == 't')) {
        PassChosenF = true;
        return true;
    }
    Auction.NewLevel = level == 0 ? '1' : level;
    WideChar s = strain;
    MakeBid(s);
    return true;
}

bool Agreed(WideChar level, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return Call(level, strain);
}

bool MakeAceAsk()
{
    bool scratch = false;
    WideChar s = 'b';
    StartAceAsk(scratch, s);
    MakeBid(s);
    return true;
}

bool AgreeAndMakeAceAsk(WideChar strain)
{
    SetSideAgreedSuit(strain);
    return MakeAceAsk();
}

// ---- Readings ----

WideChar CS() { return CurrentContract().Strain; }
bool Same() { return LT.TB.Strain == LT.LB.Strain; }
bool Diff() { return !Same(); }
bool NoAgreed() { return LT.AS == 'b'; }
bool MajorOrNT(WideChar s) { return IsMajorStrain(s) || s == 't'; }
bool LsMajor() { return IsMajorStrain(LT.LSL); }
bool LongLetterIsMinor() { return IsMinorStrain(LT.LSL); }
bool NoAceAsk() { return LetterIsNone(BlackwoodAsker) && LetterIsNone(GerberAsker); }
bool StrongOpening() { return (CallIs(LT.FB, '2', 'c') && !BenjaminTwosOn()) || (CallIs(LT.FB, '2', 'd') && BenjaminTwosOn()); }
bool Transfer() { return TransferDoneF; }
bool StrongTwo() { return SideFirstBidStrongTwo(); }
bool LbIs(WideChar level, WideChar strain) { return CallIs(LT.LB, level, strain); }
bool VoidOrSingletonIn(WideChar s) { return SuitOfLength(0) == s || SuitOfLength(1) == s; }

// ---- First rules ----

bool WaitingAnswerPreferences()
{
    if (NoAgreed() && LT.SSTA && LT.L <= 5 && !LT.Stay && LbIs('3', 't')) return ChoosePassAndStop();
    if (NoAgreed() && HCP <= 3 && !LT.Stay && LT.SSTA && LT.LB.Level == '3' && Same()) {
        if (PartnerHoldsContract() && IsGameReached()) return ChoosePassAndStop();
        return Agreed(0, LT.LB.Strain);
    }
    if (!IsGameReached() && ContractLevel() < 5 && NoAgreed() && LT.SSTA && Same() &&
        (LT.PL >= 3 || (LT.PL == 2 && IsMajorStrain(LT.TB.Strain) && !IsConvOn("ACOLF"))))
        return Agreed(0, LT.LB.Strain);
    if (NoAgreed() && LT.SSTA && Diff() && LT.LB.Strain == 't' && LT.TBL <= 1 && LT.L >= 7) {
        if (LT.L == 7 && LT.LB.Level == '3' && LongLetterIsMinor() && !HasVoid()) return ChoosePassAndStop();
        return Call(0, LT.LSL);
    }
    return false;
}

// After the waiting answer, partner's two different strains, with at least
// as many of the third bid's strain as of the last; always decides.
void ThirdBidPreference()
{
    const WideChar tb = LT.TB.Strain, lb = LT.LB.Strain;
    WideChar strain = tb;
    if (IsMinorStrain(tb) && ContractLevel() == 3 && MajorOrNT(lb) && LT.PL == 2 && LT.TBL == 2 && !HasVoid()) {
        strain = 't';
    } else {
        WideChar shortSuit = SuitOfLength(1);
        if (shortSuit == 'b') shortSuit = SuitOfLength(0);
        const i32 other = OtherMajorOf(tb);
        if (IsMajorStrain(tb) && AdjPts >= 10 && ContractLevel() == 3 && lb == 't' && LT.L >= 7 && LT.L + LT.Q >= 10 &&
            RankAt(LT.LS, 1) == kAce && IsSuit(other) && shortSuit == SuitToLetter(other)) {
            Call('6', LT.LSL);
            return;
        }
        if ((tb == 'd' && ContractLevel() == 4 && LT.TBL <= 3 && MajorOrNT(lb) && LT.PL >= 3 && AdjPts <= 3) ||
            (tb == 't' && LT.TB.By == BidLetter && ContractLevel() > 3 && HCP <= 23) ||
            (IsMinorStrain(tb) && ContractLevel() == 3 && LT.TBL <= 3 && lb == 't' && HCP <= 3)) {
            ChoosePassAndStop();
            return;
        }
        if ((ContractLevel() == 3 || (BenjaminTwosOn() && ContractLevel() < 5)) && LT.TBL <= 2 && lb != 't' && HCP <= 3 && LT.L >= 7 && LT.PL <= 2) {
            Call(0, LT.LSL);
            return;
        }
        if (LT.TBL <= 3 && ContractLevel() == 3 && HCP >= 4 && IsMinorStrain(tb) && LT.PL <= 2 && !HasVoid() &&
            FirstUnshownSuitStopped()) {
            Call(0, 't');
            return;
        }
        if (AdjPts >= 3 && CallIs(CurrentContract(), '3', 't') && LT.L >= 7 && LT.L + LT.Q >= 10) {
            Call(0, LT.LSL);
            return;
        }
    }
    WideChar level = 0;
    if (AdjPts >= 3 && ContractLevel() <= 3 && tb > lb) {
        level = '4';
        if (ContractLevel() == 3 && CS() < tb) MarkJumpShift(strain);
    }
    Agreed(level, strain);
}

bool DifferentStrainRules()
{
    const WideChar tb = LT.TB.Strain, lb = LT.LB.Strain;
    if (NoAgreed() && LT.SSTA && Diff() && LT.TBL >= LT.PL && LT.LB.By != 'Z') {
        ThirdBidPreference();
        return true;
    }
    const bool gate = NoAgreed() && LT.SSTA && !LT.Stay && Diff();
    if (gate && LT.PL <= 3 && LT.L <= 6 && LongLetterIsMinor() && VoidOrSingletonIn(tb) && IsMinorStrain(tb) && HCP >= 4 &&
        !IsGameReached())
        return Call(0, 't');
    if (gate && LT.PL <= 3 && LT.L >= 7 && HCP >= 4 && !IsGameReached()) return Call(0, LT.LSL);
    if (gate && LT.PL <= 2 && LT.L <= 6 && LongLetterIsMinor() && HCP >= 4 && ContractLevel() <= 3 && MajorOrNT(lb) && MajorOrNT(tb) &&
        FirstUnshownSuitStopped())
        return Call(0, 't');
    if (gate && LT.TBL >= LT.PL - 1 && MajorOrNT(lb) && MajorOrNT(tb)) {
        if (LbIs('3', 'h')) {
            MarkJumpShift(tb);
            return Agreed('4', tb);
        }
        return Agreed(0, tb);
    }
    return false;
}

bool SupportAndSlamTries()
{
    const WideChar lb = LT.LB.Strain;
    if (IsGameReached() && HCP <= 3 && Same()) return ChoosePassAndStop();
    const bool plain = NoAgreed() && !LT.Stay && !Transfer();
    if (plain && IsMinorStrain(LT.TB.Strain) && ContractLevel() < 4 && StrongOpening() && IsMajorStrain(lb) && LT.PL <= 3 &&
        !HasVoid() && !HasSingleton())
        return Call(0, 't');
    if (plain && ContractLevel() < 6 && StrongOpening() && LT.SSTA && !IsGameReached() && IsMinorStrain(lb) && LT.PL <= 4 &&
        IsMajorStrain(LT.TB.Strain) && LT.TBL >= 3 && CallIs(LT.B4, '2', 't'))
        return Agreed(0, LT.TB.Strain);
    const bool acesOk = CountAces() >= 2 || (CountAces() == 1 && (RankAt(LT.LS, 1) == kKing || RankAt(LT.LS, 2) == kKing));
    if (TotalPts >= 15 && LT.PL <= 3 && plain && ContractLevel() == 4 && LT.L >= 6 && LT.L + LT.Q >= 11 && acesOk &&
        StrongOpening() && (!LT.SSTA || !IsGameReached()) && !HasVoid())
        return AgreeAndMakeAceAsk(lb);
    const bool support = LT.PL >= 4 || (LT.PL == 3 && IsMajorStrain(lb) && !IsConvOn("ACOLF")) ||
                         (LT.PL == 3 && PartnerRank(1) >= kJack);
    if (plain && ContractLevel() < 6 && StrongOpening() && support && (!LT.SSTA || !IsGameReached())) {
        if (ContractDoubled() && ContractLevel() >= 3 && LT.SSTA && OppPenaltyDoubled()) return ChoosePassAndStop();
        LevelFixedF = true;
        return Agreed(AdjPts >= 10 && LT.PL >= 5 ? '6' : 0, lb);
    }
    return false;
}

bool FourthSuitAndClubRules()
{
    const WideChar lb = LT.LB.Strain;
    const WideChar fourth = FourthSuitStrain(false);
    if (!IsGameReached() && !LT.SSTA && NoAgreed() && LT.TB.Strain != 't' && !LT.Stay && Diff() && LT.PL <= 2 &&
        LT.TBL <= 2 && LT.B4.Strain == LT.SB.Strain && LT.L <= 6 && TopOfEqualLongSuits() == '0' &&
        IsSuitStrain(fourth) && fourth > lb)
        return Call(0, fourth);
    const bool clubs = LT.FB.Strain == 'c';
    if (clubs && LT.L <= 6 && LongLetterIsMinor() && LbIs('3', 't')) return ChoosePassAndStop();
    if (NoAgreed() && !LT.Stay && clubs && LT.L >= 6 && LongLetterIsMinor() && ContractLevel() == 6 && IsMinorStrain(lb) &&
        IsMajorStrain(LT.TB.Strain)) {
        if (RankAt(LT.LS, 1) == kAce && PartnerRank(1) == kQueen && LT.PL >= 2 && AdjPts >= 11) return Agreed(0, lb);
        return ChoosePassAndStop();
    }
    return false;
}

bool LongMinorSlams()
{
    const WideChar lb = LT.LB.Strain;
    if (StrongTwo() && NoAgreed() && Diff() && !Transfer() && LT.L >= 7 && LT.L + LT.Q >= 10 && ContractLevel() < 6 &&
        HCP >= 10 && LT.PL <= 2 && RankAt(LT.LS, 1) == kAce && CountAces() >= 2 && SuitOfLength(0) == LT.TB.Strain) {
        const bool nt = LT.L == 7 && RankAt(LT.LS, 2) < kQueen && IsMinorStrain(LT.SB.Strain) &&
                        IsMinorStrain(LT.B4.Strain) && LT.SB.Strain != LT.B4.Strain;
        return Call('6', nt ? 't' : LT.SB.Strain);
    }
    if (StrongTwo() && !Transfer() && NoAgreed() && HCP >= 10 && LT.L >= 7 && LongLetterIsMinor() && ContractLevel() <= 4 &&
        IsConvOn("BlackWoodF") && LevelOf(LT.LB) > 0 && !HasVoid())
        return AgreeAndMakeAceAsk(lb);
    if (NoAgreed() && LT.SB.Strain != 't' && Diff() && StrongTwo() && !Transfer() && LT.L <= 6 && LongLetterIsMinor() &&
        ContractLevel() < 5 && LT.B4.Strain != LT.SB.Strain && HCP >= 10 && CountAces() >= 2 && !HasVoid())
        return Call('6', 't');
    const bool clubs = LT.FB.Strain == 'c';
    if (NoAgreed() && StrongTwo() && !LT.SSTA && clubs && Same() && IsMajorStrain(LT.TB.Strain) && !Transfer() &&
        LT.L <= 7 && LongLetterIsMinor() && ContractLevel() < 5 && LT.PL >= 2 && CountAces() <= 1)
        return ChoosePassAndStop();
    if (clubs && !LT.SSTA && !Transfer() && LT.L >= 6 && LongLetterIsMinor() &&
        (ContractLevel() < 6 || (ContractLevel() == 6 && IsMinorStrain(lb) && LT.AS != lb)))
        return Call(0, LT.B4.Strain);
    return false;
}

bool WaitingAnswerBelowGame()
{
    const WideChar tb = LT.TB.Strain, lb = LT.LB.Strain;
    if (!(!IsGameReached() && tb != 't' && NoAgreed() && LT.SSTA && Diff())) return false;
    WideChar strain = tb;
    if (LT.TBL <= 2 && IsMajorStrain(tb) && ContractLevel() <= 3 && AdjPts <= 3 && LT.PL <= 3 && !HasVoid() && !HasSingleton())
        strain = 't';
    else if (LT.TBL >= 2 && IsMajorStrain(tb) && LT.PL <= 3)
        strain = tb;
    else if (LT.PL >= 5)
        strain = lb;
    else if (LT.TBL <= 3 && IsMinorStrain(tb) && IsMajorStrain(lb) && LT.PL >= 3)
        strain = lb;
    SetSideAgreedSuit(strain);
    if (IsSuitStrain(strain) && ContractLevel() == 3 && CS() < strain) return Call('4', strain);
    if (LT.L >= 6 && IsMinorStrain(strain) && LenOf(strain) == 0 && LsMajor() && ContractLevel() == 4) {
        SetSideAgreedSuit('b');
        return Call(0, LT.LSL);
    }
    return Call(0, strain);
}

bool FirstRules()
{
    return WaitingAnswerPreferences() || DifferentStrainRules() || SupportAndSlamTries() || FourthSuitAndClubRules() ||
           LongMinorSlams() || WaitingAnswerBelowGame();
}

// ---- Below game ----

// The common step: agree partner's strain when nothing is agreed, then bid.
void BelowGameCall(WideChar level, WideChar strain)
{
    if (NoAgreed() && (strain == LT.LB.Strain || strain == LT.TB.Strain)) SetSideAgreedSuit(strain);
    if (level != 0) Auction.NewLevel = level;
    else Auction.NewLevel = '1';
    if (!(IsSuitStrain(strain) || strain == 't')) {
        PassChosenF = true;
        return;
    }
    WideChar s = strain;
    MakeBid(s);
}

bool AfterTransfer(WideChar& level, WideChar& strain)
{
    if (!(NoAgreed() && LT.PL >= 5 && Transfer() && StrongTwo() && LT.SSTA && ContractLevel() == 3 && LT.TB.Strain == 't' &&
          LT.L <= 6 && NoAceAsk() && !SideCueBid() && AdjPts >= 10))
        return false;
    const bool rkc = IsConvOn("RKCF");
    if (HCP >= 7 && rkc) {
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        level = '5';
        strain = 't';
        return true;
    }
    if (rkc) return false;
    if (HCP >= 7) {
        GrandSlamForceBidder = BidLetter;
        if (Prefs.AGrandSlam) GrandSlamForceAlert = true;
        level = '5';
        strain = 't';
        return true;
    }
    if (LT.L == 6 && LT.LS != PartnerLastCallSuit()) {
        strain = LT.LSL;
        return true;
    }
    return false;
}

bool NotrumpAndStayman(WideChar& strain)
{
    const WideChar lb = LT.LB.Strain;
    if ((CallIs(LT.TB, '2', 't') && ContractLevel() <= 3 && IsMinorStrain(lb)) || (LT.Stay && LT.SB.Strain == 't' && lb == 'h') ||
        (Transfer() && LT.PL <= 5)) {
        strain = 't';
        return true;
    }
    if (LT.Stay && LT.PL <= 3 && ContractLevel() <= 3) {
        strain = 't';
        return true;
    }
    if (LT.Stay && LT.PL >= 4) {
        strain = lb;
        return true;
    }
    return false;
}

bool SecondSuitRules(WideChar& strain, bool& asked)
{
    const WideChar s5 = SecondFiveCardSuit();
    const bool acesOk = CountAces() >= 2 || (CountAces() == 1 && RankAt(LT.LS, 2) == kQueen && RankAt(LT.LS, 1) < kAce);
    if (!NoAgreed() && LT.L >= 6 && StrongTwo() && !LT.SSTA && IsSuitStrain(s5) && s5 < LT.AS && LT.AS == LT.LSL &&
        ContractLevel() < 4 && acesOk && SuitOfLength(0) == LT.TB.Strain) {
        MakeAceAsk();
        asked = true;
        return true;
    }
    if (LT.L >= 6 && IsSuitStrain(s5)) {
        const WideChar tb = LT.TB.Strain;
        const bool majorRoom = IsMajorStrain(tb) && (ContractLevel() < 4 || (ContractLevel() == 4 && s5 < tb && s5 > CS()));
        const bool minorRoom = IsMinorStrain(tb) && (ContractLevel() < 5 || (ContractLevel() == 5 && s5 < tb && s5 > CS()));
        if (majorRoom || minorRoom) {
            strain = s5;
            return true;
        }
    }
    if (LT.L >= 7 && RankAt(LT.LS, 1) == kAce && RankAt(LT.LS, 2) == kKing && RankAt(LT.LS, 3) == kQueen && LT.PL <= 2) {
        strain = LT.LSL;
        return true;
    }
    return false;
}

bool SlamTriesBelowGame(WideChar& level, WideChar& strain)
{
    const WideChar lb = LT.LB.Strain;
    if (NoAgreed() && LT.TB.Strain != 't' && !LT.SSTA && IsMinorStrain(LT.SB.Strain) && Diff() && lb != 't' &&
        CountAces() >= 2 && !HasVoid() && !HasSingleton() && TotalPts >= 13) {
        level = '6';
        strain = 't';
        return true;
    }
    if (NoAgreed() && Same() && !LT.SSTA && LT.PL >= 2 && AdjPts >= 12) {
        SetSideAgreedSuit(lb);
        strain = lb;
        return true;
    }
    return false;
}

bool ShapeRulesBelowGame(WideChar& strain)
{
    const WideChar tb = LT.TB.Strain, lb = LT.LB.Strain;
    if (LT.LS == 0) {
        strain = 'd';
        return true;
    }
    if (LT.L >= 7 && LT.L + LT.Q >= 10 && LT.PL <= 2 && Diff() && LT.TBL <= 2) {
        strain = LT.LSL;
        return true;
    }
    if (Diff() && LT.L <= 7 && LT.TBL >= 1 && tb != 't' && IsMinorStrain(lb) && LT.TBL + 1 >= LT.PL) {
        strain = tb;
        return true;
    }
    if (Diff() && LT.L >= 6 && LsMajor() && RankAt(LT.LS, 1) >= kQueen && LT.TBL <= 2 && IsMinorStrain(tb) &&
        IsMinorStrain(lb) && LT.PL <= 3) {
        strain = LT.LSL;
        return true;
    }
    const bool threeInSuit = ContractLevel() == 3 && IsSuitStrain(CS());
    if (LT.L <= 5 && NoAgreed() && HCP <= 9 && StrongTwo() && !LT.SSTA && threeInSuit && LT.PL <= 3 && tb != 't' &&
        Diff() && IsMinorStrain(lb) && !HasVoid() && LT.B4.Strain != LT.SB.Strain) {
        strain = 't';
        return true;
    }
    if (Same() && LT.SSTA && LT.L >= 6 && LsMajor() && RankAt(LT.LS, 1) >= kQueen && LT.TBL <= 2 && tb < LT.LSL &&
        tb != 't' && LT.PL <= 1) {
        strain = LT.LSL;
        return true;
    }
    if (LT.L <= 6 && NoAgreed() && HCP == 8 && StrongTwo() && LT.SSTA && threeInSuit && LT.PL <= 1 && Same() &&
        IsMajorStrain(tb) && !HasVoid() && LT.B4.Strain == 'c') {
        strain = 't';
        return true;
    }
    return false;
}

bool SameStrainSlams(WideChar& level, WideChar& strain, bool& asked)
{
    const WideChar lb = LT.LB.Strain;
    const bool same = Same() && lb != 't';
    const bool kingThere = PartnerRank(1) == kKing || PartnerRank(2) == kKing;
    if (LT.PL >= 1 && !LT.SSTA && NoAgreed() && same && AdjPts >= 13 &&
        (CountAces() >= 2 || (CountAces() == 1 && lb >= 'd' && kingThere)) && !AceAskUnsuitable()) {
        AgreeAndMakeAceAsk(lb);
        asked = true;
        return true;
    }
    if (LT.PL >= 2 && !LT.SSTA && NoAgreed() && same && AdjPts >= 18 && HasVoid() && PartnerRank(1) >= kQueen) {
        level = '7';
        strain = lb;
        return true;
    }
    const bool shortness = (HasVoid() && HasSingleton()) || TwoOrMoreSingletons() || TwoOrMoreVoids();
    if (LT.L >= 6 && !NoAgreed() && LT.AS == LT.LSL && LT.AS == lb && ContractLevel() <= 4 && AdjPts >= 14 &&
        PartnerRank(1) >= kKing && PartnerRank(2) >= kJack && PartnerRank(3) >= kNine && CountAces() <= 1 && shortness) {
        const WideChar cue = ChooseCueBid(true, true);
        if (IsSuitStrain(cue)) {
            MarkSideCueBid();
            strain = cue;
        } else {
            strain = LT.AS;
        }
        return true;
    }
    if (LT.PL == 0 && LT.SSTA && NoAgreed() && same && LT.L <= 5) {
        strain = 't';
        return true;
    }
    return false;
}

void BelowGameRules()
{
    WideChar level = 0, strain = 'b';
    bool asked = false;
    if (!(AfterTransfer(level, strain) || NotrumpAndStayman(strain) || SecondSuitRules(strain, asked) ||
          SlamTriesBelowGame(level, strain) || ShapeRulesBelowGame(strain) ||
          SameStrainSlams(level, strain, asked)))
        strain = LT.LB.Strain;
    if (asked) return;
    BelowGameCall(level, strain);
}

// ---- At game ----

bool AskOrSixAtGame()
{
    if (LT.Stay && !NoAgreed() && AdjPts >= 10) {
        if (AceAskUnsuitable()) return Call('6', LT.AS);
        return MakeAceAsk();
    }
    const WideChar lb = LT.LB.Strain;
    const bool quiet = NoAceAsk() && !SideCueBid();
    if (NoAgreed() && ContractLevel() <= 4 && Diff() && lb != 't' && quiet && LT.TBL >= LT.PL) return Agreed(0, LT.TB.Strain);
    if (NoAgreed() && ContractLevel() <= 4 && Same() && LT.B4.Strain == LT.SB.Strain && LT.L <= 6 && lb > LT.SB.Strain && quiet &&
        LT.PL >= 2 && AdjPts >= 21 && CountAces() >= 3 && !HasVoid() && BenjaminTwosOn())
        return AgreeAndMakeAceAsk(lb);
    const bool acesOk = CountAces() >= 3 || (CountAces() == 2 && LT.AS > 'c') || (CountAces() == 1 && HasTrumpKing());
    if (!NoAgreed() && LT.B4.Strain == LT.SB.Strain && LT.L <= 5 && lb == LT.SB.Strain && quiet && LT.PL >= 5 &&
        AdjPts >= 13 && acesOk && !AceAskUnsuitable())
        return MakeAceAsk();
    const WideChar b4 = LT.B4.Strain;
    if (NoAgreed() && ContractLevel() == 3 && lb == 't' && b4 != LT.SB.Strain && MajorOrNT(b4) && IsMajorStrain(LT.SB.Strain) &&
        LT.L <= 5 && quiet && CountAces() >= 1 && !HasVoid() && HCP >= 10)
        return Call('6', 't');
    if (NoAgreed() && LT.SSTA && Diff() && ContractLevel() == 4 && IsMajorStrain(lb) && PartnerRank(1) >= kJack && LT.PL >= 4 &&
        b4 != LT.SB.Strain && quiet && CountAces() == 0 && AdjPts >= 8)
        return Agreed(0, lb);
    return false;
}

WideChar MinorForFive()
{
    const i32 c = LetterToSuit('c'), d = LetterToSuit('d');
    if (HandSuitLen(c) >= 5) return 'c';
    if (HandSuitLen(d) > HandSuitLen(c)) return 'd';
    const i32 saved = CurSuit;
    CurSuit = c;
    const i32 ch = CurSuitHCP();
    CurSuit = d;
    const i32 dh = CurSuitHCP();
    CurSuit = saved;
    return ch > dh ? 'c' : 'd';
}

bool ControlsAtGame()
{
    const WideChar lb = LT.LB.Strain, b4 = LT.B4.Strain;
    const bool quiet = NoAceAsk() && !SideCueBid();
    if (Prefs.Advanced && NoAgreed() && LT.SSTA && LT.SB.Strain != 't' && LT.TB.Strain == 't' && lb == 't' &&
        LT.TB.Level == '3' && ContractLevel() == 5 && quiet && AdjPts >= 6)
        return Agreed(0, MinorForFive());
    if (IsMinorStrain(LT.AS) && LT.SSTA && Diff() && ContractLevel() == 4 && LT.PL <= 5 && b4 != 't' && quiet && CountAces() == 0 &&
        AdjPts >= 8)
        return Call(0, LT.AS);
    if (!NoAgreed() && LT.SSTA && TransferPendingF && LT.TB.Strain == 't' && ContractLevel() == 4 && LT.PL >= 6 && b4 != 't' &&
        quiet && CountAces() == 0 && AdjPts >= 9 && CountKings() >= 2) {
        const WideChar cue = KingControlInSetCueBid();
        if (!IsSuitStrain(cue)) return ChoosePassAndStop();
        MarkSideCueBid();
        return Call(0, cue);
    }
    return false;
}

bool LongSuitsAtGame()
{
    const WideChar tb = LT.TB.Strain, lb = LT.LB.Strain, b4 = LT.B4.Strain;
    const bool open = NoAgreed() && !LT.SSTA && tb != 't' && Diff();
    if (open && LT.PL <= 2 && LT.L >= 6 && SuitOfLength(0) == tb && LT.L + LT.Q >= 10 && b4 == LT.SB.Strain)
        return Call(0, LT.LSL);
    if (open && LT.TBL >= LT.PL && IsMinorStrain(LT.SB.Strain) && IsMinorStrain(lb) && LT.LB.Level == '6' &&
        CallIs(LT.B4, '3', 't'))
        return Agreed(0, tb);
    if (open && tb != LT.FB.Strain && LT.TBL >= LT.PL && IsMinorStrain(lb) && LT.LB.Level == '5' &&
        IsMinorStrain(b4) && LT.B4.Level == '4')
        return Agreed(0, tb);
    if (NoAgreed() && !LT.SSTA && !LT.Stay && LbIs('4', 't') && LetterIsNone(BlackwoodAsker) && IsBalanced() &&
        IsMinorStrain(tb) && HCP >= 9 && CallIs(LT.SB, '2', 't'))
        return Call('6', 't');
    return false;
}

bool AgreedSuitAtGame()
{
    const bool quiet = NoAceAsk() && !SideCueBid();
    if (LT.AS == 'c' && !LT.SSTA && Same() && ContractLevel() == 6 && LT.PL >= 3 && LT.B4.Strain != 't' && quiet &&
        CallIs(LT.SB, '3', 'd') && HasJumpShifted() && CountAces() >= 1 && HCP >= 14)
        return IsBalanced() ? Call('7', 't') : Call(0, 'c');
    if (IsMajorStrain(LT.AS) && LT.SSTA && CallIs(CurrentContract(), '3', 't') && !LT.Stay && IsBalanced() && LT.LS == 0 &&
        IsMajorStrain(LT.TB.Strain) && LT.TBL >= 3)
        return Agreed(0, LT.TB.Strain);
    if (IsMajorStrain(LT.AS) && LT.SSTA && ContractLevel() == 5 && CS() == LT.AS && !LT.Stay && (HasSingleton() || HasVoid()) &&
        AdjPts >= 10 && CountAces() >= 1 && !SideCueBid() && SideJumpBid() && NoAceAsk() && CallIs(LT.B4, '3', LT.AS))
        return Call(0, LT.AS);
    return false;
}

void AtGameRules()
{
    if (AskOrSixAtGame() || ControlsAtGame() || LongSuitsAtGame() || AgreedSuitAtGame()) return;
    ChoosePassAndStop();
}

} // namespace

void LateStrongTwoCall()
{
    LT = TLateStrong{};
    SideFirstBid(LT.FB);
    SideSecondBid(LT.SB);
    SideThirdBid(LT.TB);
    SideFourthBid(LT.B4);
    SideLastCall(LT.LB);
    LenInSideLastCallSuit(LT.PL);
    if (LT.PL < 0) LT.PL = 0;
    LT.TBL = LenInSideThirdBidSuit();
    LT.AS = SideAgreedSuit();
    LT.Stay = SideUsedStayman();
    LT.SSTA = SideStrongTwoAuction();
    LT.L = LongestSuitLen();
    LT.LS = LongestSuit();
    LT.LSL = LT.LS == 0 ? 'b' : SuitToLetter(LT.LS);
    LT.Q = LongSuitQuality();

    if (FirstRules()) return;
    if (!IsGameReached()) BelowGameRules();
    else AtGameRules();
}

} // namespace kestrix
