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

bool Pass()
{
    PassChosenF = true;
    return true;
}

bool AskAces()
{
    bool scratch = false;
    WideChar s = 'b';
    StartAceAsk(scratch, s);
    MakeBid(s);
    return true;
}

bool AgreeAndAsk(WideChar strain)
{
    SetSideAgreedSuit(strain);
    return AskAces();
}

// ---- Readings ----

i32 Aces() { return CountAces(); }
i32 CL() { return Level(Contract()); }
WideChar CS() { return Contract().Strain; }
bool Same() { return LT.TB.Strain == LT.LB.Strain; }
bool Diff() { return !Same(); }
bool NoAgreed() { return LT.AS == 'b'; }
bool Game() { return IsGameReached(); }
bool MajorOrNT(WideChar s) { return IsMajorStrain(s) || s == 't'; }
bool LsMajor() { return IsMajorStrain(LT.LSL); }
bool LsMinor() { return IsMinorStrain(LT.LSL); }
i32 LsRank(i32 slot) { return Rank(LT.LS, slot); }
bool Blank(WideChar asker) { return asker == 'b' || asker == ' ' || asker == 0; }
bool NoAceAsk() { return Blank(BlackwoodAsker) && Blank(GerberAsker); }
bool Benj() { return IsConvOn("BenjF"); }
bool StrongOpening() { return (Is(LT.FB, '2', 'c') && !Benj()) || (Is(LT.FB, '2', 'd') && Benj()); }
bool Transfer() { return TransferDoneF; }
bool StrongTwo() { return SideFirstBidStrongTwo(); }
bool LbIs(WideChar level, WideChar strain) { return Is(LT.LB, level, strain); }
bool VoidOrSingletonIn(WideChar s) { return SuitOfLength(0) == s || SuitOfLength(1) == s; }

// ---- First rules ----

bool WaitingAnswerPreferences()
{
    if (NoAgreed() && LT.SSTA && LT.L <= 5 && !LT.Stay && LbIs('3', 't')) return Pass();
    if (NoAgreed() && HCP <= 3 && !LT.Stay && LT.SSTA && LT.LB.Level == '3' && Same()) {
        if (PartnerCallStands() && Game()) return Pass();
        return Agreed(0, LT.LB.Strain);
    }
    if (!Game() && CL() < 5 && NoAgreed() && LT.SSTA && Same() &&
        (LT.PL >= 3 || (LT.PL == 2 && IsMajorStrain(LT.TB.Strain) && !IsConvOn("ACOLF"))))
        return Agreed(0, LT.LB.Strain);
    if (NoAgreed() && LT.SSTA && Diff() && LT.LB.Strain == 't' && LT.TBL <= 1 && LT.L >= 7) {
        if (LT.L == 7 && LT.LB.Level == '3' && LsMinor() && !HasVoid()) return Pass();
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
    if (IsMinorStrain(tb) && CL() == 3 && MajorOrNT(lb) && LT.PL == 2 && LT.TBL == 2 && !HasVoid()) {
        strain = 't';
    } else {
        WideChar shortSuit = SuitOfLength(1);
        if (shortSuit == 'b') shortSuit = SuitOfLength(0);
        const i32 other = OtherMajorOf(tb);
        if (IsMajorStrain(tb) && AdjPts >= 10 && CL() == 3 && lb == 't' && LT.L >= 7 && LT.L + LT.Q >= 10 &&
            LsRank(1) == kAce && IsSuit(other) && shortSuit == SuitToLetter(other)) {
            Call('6', LT.LSL);
            return;
        }
        if ((tb == 'd' && CL() == 4 && LT.TBL <= 3 && MajorOrNT(lb) && LT.PL >= 3 && AdjPts <= 3) ||
            (tb == 't' && LT.TB.By == BidLetter && CL() > 3 && HCP <= 23) ||
            (IsMinorStrain(tb) && CL() == 3 && LT.TBL <= 3 && lb == 't' && HCP <= 3)) {
            Pass();
            return;
        }
        if ((CL() == 3 || (Benj() && CL() < 5)) && LT.TBL <= 2 && lb != 't' && HCP <= 3 && LT.L >= 7 && LT.PL <= 2) {
            Call(0, LT.LSL);
            return;
        }
        if (LT.TBL <= 3 && CL() == 3 && HCP >= 4 && IsMinorStrain(tb) && LT.PL <= 2 && !HasVoid() &&
            FirstUnshownSuitStopped()) {
            Call(0, 't');
            return;
        }
        if (AdjPts >= 3 && Is(Contract(), '3', 't') && LT.L >= 7 && LT.L + LT.Q >= 10) {
            Call(0, LT.LSL);
            return;
        }
    }
    WideChar level = 0;
    if (AdjPts >= 3 && CL() <= 3 && tb > lb) {
        level = '4';
        if (CL() == 3 && CS() < tb) MarkJumpShift(strain);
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
    if (gate && LT.PL <= 3 && LT.L <= 6 && LsMinor() && VoidOrSingletonIn(tb) && IsMinorStrain(tb) && HCP >= 4 &&
        !Game())
        return Call(0, 't');
    if (gate && LT.PL <= 3 && LT.L >= 7 && HCP >= 4 && !Game()) return Call(0, LT.LSL);
    if (gate && LT.PL <= 2 && LT.L <= 6 && LsMinor() && HCP >= 4 && CL() <= 3 && MajorOrNT(lb) && MajorOrNT(tb) &&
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
    if (Game() && HCP <= 3 && Same()) return Pass();
    const bool plain = NoAgreed() && !LT.Stay && !Transfer();
    if (plain && IsMinorStrain(LT.TB.Strain) && CL() < 4 && StrongOpening() && IsMajorStrain(lb) && LT.PL <= 3 &&
        !HasVoid() && !HasSingleton())
        return Call(0, 't');
    if (plain && CL() < 6 && StrongOpening() && LT.SSTA && !Game() && IsMinorStrain(lb) && LT.PL <= 4 &&
        IsMajorStrain(LT.TB.Strain) && LT.TBL >= 3 && Is(LT.B4, '2', 't'))
        return Agreed(0, LT.TB.Strain);
    const bool acesOk = Aces() >= 2 || (Aces() == 1 && (LsRank(1) == kKing || LsRank(2) == kKing));
    if (TotalPts >= 15 && LT.PL <= 3 && plain && CL() == 4 && LT.L >= 6 && LT.L + LT.Q >= 11 && acesOk &&
        StrongOpening() && (!LT.SSTA || !Game()) && !HasVoid())
        return AgreeAndAsk(lb);
    const bool support = LT.PL >= 4 || (LT.PL == 3 && IsMajorStrain(lb) && !IsConvOn("ACOLF")) ||
                         (LT.PL == 3 && PartnerRank(1) >= kJack);
    if (plain && CL() < 6 && StrongOpening() && support && (!LT.SSTA || !Game())) {
        if (ContractDoubled() && CL() >= 3 && LT.SSTA && OppPenaltyDoubled()) return Pass();
        LevelFixedF = true;
        return Agreed(AdjPts >= 10 && LT.PL >= 5 ? '6' : 0, lb);
    }
    return false;
}

bool FourthSuitAndClubRules()
{
    const WideChar lb = LT.LB.Strain;
    const WideChar fourth = FourthSuitStrain(false);
    if (!Game() && !LT.SSTA && NoAgreed() && LT.TB.Strain != 't' && !LT.Stay && Diff() && LT.PL <= 2 &&
        LT.TBL <= 2 && LT.B4.Strain == LT.SB.Strain && LT.L <= 6 && TopOfEqualLongSuits() == '0' &&
        IsSuitStrain(fourth) && fourth > lb)
        return Call(0, fourth);
    const bool clubs = LT.FB.Strain == 'c';
    if (clubs && LT.L <= 6 && LsMinor() && LbIs('3', 't')) return Pass();
    if (NoAgreed() && !LT.Stay && clubs && LT.L >= 6 && LsMinor() && CL() == 6 && IsMinorStrain(lb) &&
        IsMajorStrain(LT.TB.Strain)) {
        if (LsRank(1) == kAce && PartnerRank(1) == kQueen && LT.PL >= 2 && AdjPts >= 11) return Agreed(0, lb);
        return Pass();
    }
    return false;
}

bool LongMinorSlams()
{
    const WideChar lb = LT.LB.Strain;
    if (StrongTwo() && NoAgreed() && Diff() && !Transfer() && LT.L >= 7 && LT.L + LT.Q >= 10 && CL() < 6 &&
        HCP >= 10 && LT.PL <= 2 && LsRank(1) == kAce && Aces() >= 2 && SuitOfLength(0) == LT.TB.Strain) {
        const bool nt = LT.L == 7 && LsRank(2) < kQueen && IsMinorStrain(LT.SB.Strain) &&
                        IsMinorStrain(LT.B4.Strain) && LT.SB.Strain != LT.B4.Strain;
        return Call('6', nt ? 't' : LT.SB.Strain);
    }
    if (StrongTwo() && !Transfer() && NoAgreed() && HCP >= 10 && LT.L >= 7 && LsMinor() && CL() <= 4 &&
        IsConvOn("BlackWoodF") && LevelOf(LT.LB) > 0 && !HasVoid())
        return AgreeAndAsk(lb);
    if (NoAgreed() && LT.SB.Strain != 't' && Diff() && StrongTwo() && !Transfer() && LT.L <= 6 && LsMinor() &&
        CL() < 5 && LT.B4.Strain != LT.SB.Strain && HCP >= 10 && Aces() >= 2 && !HasVoid())
        return Call('6', 't');
    const bool clubs = LT.FB.Strain == 'c';
    if (NoAgreed() && StrongTwo() && !LT.SSTA && clubs && Same() && IsMajorStrain(LT.TB.Strain) && !Transfer() &&
        LT.L <= 7 && LsMinor() && CL() < 5 && LT.PL >= 2 && Aces() <= 1)
        return Pass();
    if (clubs && !LT.SSTA && !Transfer() && LT.L >= 6 && LsMinor() &&
        (CL() < 6 || (CL() == 6 && IsMinorStrain(lb) && LT.AS != lb)))
        return Call(0, LT.B4.Strain);
    return false;
}

bool WaitingAnswerBelowGame()
{
    const WideChar tb = LT.TB.Strain, lb = LT.LB.Strain;
    if (!(!Game() && tb != 't' && NoAgreed() && LT.SSTA && Diff())) return false;
    WideChar strain = tb;
    if (LT.TBL <= 2 && IsMajorStrain(tb) && CL() <= 3 && AdjPts <= 3 && LT.PL <= 3 && !HasVoid() && !HasSingleton())
        strain = 't';
    else if (LT.TBL >= 2 && IsMajorStrain(tb) && LT.PL <= 3)
        strain = tb;
    else if (LT.PL >= 5)
        strain = lb;
    else if (LT.TBL <= 3 && IsMinorStrain(tb) && IsMajorStrain(lb) && LT.PL >= 3)
        strain = lb;
    SetSideAgreedSuit(strain);
    if (IsSuitStrain(strain) && CL() == 3 && CS() < strain) return Call('4', strain);
    if (LT.L >= 6 && IsMinorStrain(strain) && LenOf(strain) == 0 && LsMajor() && CL() == 4) {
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
    if (!(NoAgreed() && LT.PL >= 5 && Transfer() && StrongTwo() && LT.SSTA && CL() == 3 && LT.TB.Strain == 't' &&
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
    if ((Is(LT.TB, '2', 't') && CL() <= 3 && IsMinorStrain(lb)) || (LT.Stay && LT.SB.Strain == 't' && lb == 'h') ||
        (Transfer() && LT.PL <= 5)) {
        strain = 't';
        return true;
    }
    if (LT.Stay && LT.PL <= 3 && CL() <= 3) {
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
    const bool acesOk = Aces() >= 2 || (Aces() == 1 && LsRank(2) == kQueen && LsRank(1) < kAce);
    if (!NoAgreed() && LT.L >= 6 && StrongTwo() && !LT.SSTA && IsSuitStrain(s5) && s5 < LT.AS && LT.AS == LT.LSL &&
        CL() < 4 && acesOk && SuitOfLength(0) == LT.TB.Strain) {
        AskAces();
        asked = true;
        return true;
    }
    if (LT.L >= 6 && IsSuitStrain(s5)) {
        const WideChar tb = LT.TB.Strain;
        const bool majorRoom = IsMajorStrain(tb) && (CL() < 4 || (CL() == 4 && s5 < tb && s5 > CS()));
        const bool minorRoom = IsMinorStrain(tb) && (CL() < 5 || (CL() == 5 && s5 < tb && s5 > CS()));
        if (majorRoom || minorRoom) {
            strain = s5;
            return true;
        }
    }
    if (LT.L >= 7 && LsRank(1) == kAce && LsRank(2) == kKing && LsRank(3) == kQueen && LT.PL <= 2) {
        strain = LT.LSL;
        return true;
    }
    return false;
}

bool SlamTriesBelowGame(WideChar& level, WideChar& strain)
{
    const WideChar lb = LT.LB.Strain;
    if (NoAgreed() && LT.TB.Strain != 't' && !LT.SSTA && IsMinorStrain(LT.SB.Strain) && Diff() && lb != 't' &&
        Aces() >= 2 && !HasVoid() && !HasSingleton() && TotalPts >= 13) {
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
    if (Diff() && LT.L >= 6 && LsMajor() && LsRank(1) >= kQueen && LT.TBL <= 2 && IsMinorStrain(tb) &&
        IsMinorStrain(lb) && LT.PL <= 3) {
        strain = LT.LSL;
        return true;
    }
    const bool threeInSuit = CL() == 3 && IsSuitStrain(CS());
    if (LT.L <= 5 && NoAgreed() && HCP <= 9 && StrongTwo() && !LT.SSTA && threeInSuit && LT.PL <= 3 && tb != 't' &&
        Diff() && IsMinorStrain(lb) && !HasVoid() && LT.B4.Strain != LT.SB.Strain) {
        strain = 't';
        return true;
    }
    if (Same() && LT.SSTA && LT.L >= 6 && LsMajor() && LsRank(1) >= kQueen && LT.TBL <= 2 && tb < LT.LSL &&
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
        (Aces() >= 2 || (Aces() == 1 && lb >= 'd' && kingThere)) && !AceAskUnsuitable()) {
        AgreeAndAsk(lb);
        asked = true;
        return true;
    }
    if (LT.PL >= 2 && !LT.SSTA && NoAgreed() && same && AdjPts >= 18 && HasVoid() && PartnerRank(1) >= kQueen) {
        level = '7';
        strain = lb;
        return true;
    }
    const bool shortness = (HasVoid() && HasSingleton()) || TwoOrMoreSingletons() || TwoOrMoreVoids();
    if (LT.L >= 6 && !NoAgreed() && LT.AS == LT.LSL && LT.AS == lb && CL() <= 4 && AdjPts >= 14 &&
        PartnerRank(1) >= kKing && PartnerRank(2) >= kJack && PartnerRank(3) >= kNine && Aces() <= 1 && shortness) {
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
        return AskAces();
    }
    const WideChar lb = LT.LB.Strain;
    const bool quiet = NoAceAsk() && !SideCueBid();
    if (NoAgreed() && CL() <= 4 && Diff() && lb != 't' && quiet && LT.TBL >= LT.PL) return Agreed(0, LT.TB.Strain);
    if (NoAgreed() && CL() <= 4 && Same() && LT.B4.Strain == LT.SB.Strain && LT.L <= 6 && lb > LT.SB.Strain && quiet &&
        LT.PL >= 2 && AdjPts >= 21 && Aces() >= 3 && !HasVoid() && Benj())
        return AgreeAndAsk(lb);
    const bool acesOk = Aces() >= 3 || (Aces() == 2 && LT.AS > 'c') || (Aces() == 1 && HasTrumpKing());
    if (!NoAgreed() && LT.B4.Strain == LT.SB.Strain && LT.L <= 5 && lb == LT.SB.Strain && quiet && LT.PL >= 5 &&
        AdjPts >= 13 && acesOk && !AceAskUnsuitable())
        return AskAces();
    const WideChar b4 = LT.B4.Strain;
    if (NoAgreed() && CL() == 3 && lb == 't' && b4 != LT.SB.Strain && MajorOrNT(b4) && IsMajorStrain(LT.SB.Strain) &&
        LT.L <= 5 && quiet && Aces() >= 1 && !HasVoid() && HCP >= 10)
        return Call('6', 't');
    if (NoAgreed() && LT.SSTA && Diff() && CL() == 4 && IsMajorStrain(lb) && PartnerRank(1) >= kJack && LT.PL >= 4 &&
        b4 != LT.SB.Strain && quiet && Aces() == 0 && AdjPts >= 8)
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
        LT.TB.Level == '3' && CL() == 5 && quiet && AdjPts >= 6)
        return Agreed(0, MinorForFive());
    if (IsMinorStrain(LT.AS) && LT.SSTA && Diff() && CL() == 4 && LT.PL <= 5 && b4 != 't' && quiet && Aces() == 0 &&
        AdjPts >= 8)
        return Call(0, LT.AS);
    if (!NoAgreed() && LT.SSTA && TransferPendingF && LT.TB.Strain == 't' && CL() == 4 && LT.PL >= 6 && b4 != 't' &&
        quiet && Aces() == 0 && AdjPts >= 9 && CountKings() >= 2) {
        const WideChar cue = KingControlInSetCueBid();
        if (!IsSuitStrain(cue)) return Pass();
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
        Is(LT.B4, '3', 't'))
        return Agreed(0, tb);
    if (open && tb != LT.FB.Strain && LT.TBL >= LT.PL && IsMinorStrain(lb) && LT.LB.Level == '5' &&
        IsMinorStrain(b4) && LT.B4.Level == '4')
        return Agreed(0, tb);
    if (NoAgreed() && !LT.SSTA && !LT.Stay && LbIs('4', 't') && Blank(BlackwoodAsker) && IsBalanced() &&
        IsMinorStrain(tb) && HCP >= 9 && Is(LT.SB, '2', 't'))
        return Call('6', 't');
    return false;
}

bool AgreedSuitAtGame()
{
    const bool quiet = NoAceAsk() && !SideCueBid();
    if (LT.AS == 'c' && !LT.SSTA && Same() && CL() == 6 && LT.PL >= 3 && LT.B4.Strain != 't' && quiet &&
        Is(LT.SB, '3', 'd') && HasJumpShifted() && Aces() >= 1 && HCP >= 14)
        return IsBalanced() ? Call('7', 't') : Call(0, 'c');
    if (IsMajorStrain(LT.AS) && LT.SSTA && Is(Contract(), '3', 't') && !LT.Stay && IsBalanced() && LT.LS == 0 &&
        IsMajorStrain(LT.TB.Strain) && LT.TBL >= 3)
        return Agreed(0, LT.TB.Strain);
    if (IsMajorStrain(LT.AS) && LT.SSTA && CL() == 5 && CS() == LT.AS && !LT.Stay && (HasSingleton() || HasVoid()) &&
        AdjPts >= 10 && Aces() >= 1 && !SideCueBid() && SideJumpBid() && NoAceAsk() && Is(LT.B4, '3', LT.AS))
        return Call(0, LT.AS);
    return false;
}

void AtGameRules()
{
    if (AskOrSixAtGame() || ControlsAtGame() || LongSuitsAtGame() || AgreedSuitAtGame()) return;
    Pass();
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
    if (!Game()) BelowGameRules();
    else AtGameRules();
}

} // namespace kestrix
