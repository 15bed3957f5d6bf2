// Preemptive openings, and the one-level openings of hands with opening
// strength.
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/first_call/first_call.h"
#include "bidding/first_call/entries.h"
#include "bidding/first_call/first_call_steps.h"
#include "bidding/common/notrump_hand_tests.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/prefs.h"
#include "core/alert_flags.h"
#include "bidding/common/reads.h"
#include "core/conventions.h"

namespace kestrix {

namespace {

bool LsMinor() { return IsMinorSuit(FC.LS); }
bool OppFirstNoBidder() { return HasNoCall(FC.OppFirst); }

void OpenOneNT()
{
    Auction.NewLevel = '1';
    FC.Strain = 't';
    FC.Decided = true;
    SetSideNTAuction();
}

// A preempt proposed over a call already chosen replaces it only when it is
// made: a preempt that is not built leaves the earlier choice as it was.
void TryPreempt()
{
    const WideChar savedStrain = FC.Strain, savedLevel = Auction.NewLevel;
    const bool savedDecided = FC.Decided;
    WideChar strain = FC.Strain;
    bool done = false;
    PreemptiveBid(false, strain, done, FC.LongSuitF);
    if (done) {
        FC.Strain = strain;
        FC.Decided = true;
    } else if (savedDecided) {
        FC.Strain = savedStrain;
        Auction.NewLevel = savedLevel;
        FC.Decided = true;
    } else {
        FC.Strain = strain;
    }
}

bool NTShape()
{
    return IsShape(5, 3, 3, 2) || IsShape(4, 3, 3, 3) || Balanced4432WithMinorHonour() || LongMinorFiveFourTwoTwo();
}

bool OpeningStrengthTest(bool for820)
{
    if (FC.Decided || FC.Left || IsFourthSeatOpening() || PassChosenF) return false;
    const i32 r20 = RuleOf20Points();
    const i32 L = FC.L;
    if ((Prefs.Intm || IsConvOn("ACOLF")) && QuickTricks >= 2 && r20 >= 20 && (!for820 || L <= 6 || HCP >= 10))
        return true;
    if (Prefs.Basic && QuickTricks >= 3 && TotalPts >= 13) return true;
    if (Prefs.Advanced && HasAcesOrAKAndAce()) return true;
    if (Prefs.Advanced && !IsConvOn("ACOLF")) {
        const i32 osp = OpeningStrengthPoints();
        const bool oppVulOnly = !FC.Vul && IsOppVul();
        if (for820) return osp >= 22 || (osp >= 21 && oppVulOnly);
        const WideChar two = TwoSuiterLongSuit();
        const bool alts = L <= 6 || OtherFiveCardSuit() != 'b' || two == '0' || two <= FC.LSL || HCP >= 9;
        if (osp >= 22 && alts) return true;
        if (osp >= 21 && oppVulOnly && alts && (L < 7 || HCP >= 10 || two != '0')) return true;
    }
    return false;
}

void OneLevelProcedure()
{
    const i32 LTC = FC.LTC;
    if (IsConvOn("T15_17") && Prefs.Advanced && HCP <= 11 && LTC >= 12 && LsMinor() && FC.L <= 5 && FC.TopEq == '0' &&
        !HasAcesOrAKAndAce() && MinorOpeningStrain() == 'b' && (!IsThirdSeatAfterTwoPasses() || HCP <= 10)) {
        PassFirstCall();
        return;
    }
    for (i32 s = 1; s <= 4 && !FC.Left; ++s) {
        CurSuit = s;
        if (!FC.Decided && s != FC.OLSN && IsCurSuitBiddable() && HCP >= 11) {
            const bool aces = HasAcesOrAKAndAce();
            const WideChar other5 = OtherFiveCardSuit();
            const WideChar nb = NewBiddableSuit();
            const bool ok =
                (!Prefs.Advanced || LTC <= 14 || HCP >= 13 || aces || other5 != 'b') &&
                (LTC <= 12 || FC.LS == 0 || HCP >= 12 || aces || nb == 'b' || nb <= FC.LSL) &&
                (LTC <= 13 || HCP >= 12 || aces) && (HCP >= 12 || !aces || RuleOf20Points() >= 20) &&
                (!Prefs.Advanced || LTC <= 13 || HCP >= 13 || FC.Aces > 0 || other5 != 'b' || QuickTricks >= 2) &&
                (LTC <= 13 || HCP >= 13 || !aces || MinorOpeningStrain() != 'b');
            if (ok) ChooseOneLevelSuit();
        }
        if (FC.Decided && OppFirstNoBidder() && FC.L == 5 && LsMinor() &&
            LongSuitRank(1) < (Prefs.Advanced ? kQueen : kTen) && SecondSuitChar() == 'b' && TotalPts <= 12) {
            const WideChar nb = NewBiddableSuit();
            if ((nb != 'b' && nb > FC.Strain) || (nb == 'c' && FC.Strain == 'd')) {
                if (!Prefs.Advanced || !HasAcesOrAKAndAce() || QuickTricks <= 2 || LTC >= 15) {
                    PassFirstCall();
                    return;
                }
            }
        }
        if (FC.Decided && OppFirstNoBidder() && FC.L == 6 && LsMinor() && LongSuitRank(1) == kAce && LongSuitRank(2) == 12 &&
            LongSuitRank(3) == kQueen && SecondSuitChar() == 'b' && ContractHasNoBidder() && HasVoid() && TotalPts <= 11 &&
            LTC >= 12 && CountStoppedSuits(true) == 1) {
            PassFirstCall();
            return;
        }
    }
}

// ---- Preempts ----

// A seven- or eight-card suit with few high cards: the first that fits of a
// major, a long minor and a seven-card minor.
void PreemptSevenOrEightCardSuit()
{
    const i32 S = SpadeLen, H = HeartLen, C = ClubLen, D = DiamondLen;
    const bool vul = FC.Vul, tsb = IsConvOn("TwoStrongBidF");
    if (!HasTwoOutsideControls() && (S >= 8 || H >= 8 || ((S == 7 || H == 7) && !vul)) && ContractHasNoBidder() &&
        IsBetween(HCP, 10, 15) && (AdjPts <= 18 || !HasVoid()) && !SideOpenedStrongTwo()) {
        TryPreempt();
    } else if ((C >= 8 || D >= 8) && !vul && !tsb && ContractHasNoBidder() && IsBetween(HCP, 6, 10)) {
        TryPreempt();
    } else if ((C == 7 || D == 7) && !vul && !tsb && ContractHasNoBidder() && IsBetween(HCP, 6, 11) &&
               LongSuitRank(1) >= kQueen && FC.Aces <= 1 && S <= 3 && H <= 3) {
        DirectPreempt('3');
        LevelFixedF = true;
    }
}

void PreemptEightCardSuit()
{
    const i32 S = SpadeLen, H = HeartLen, C = ClubLen, D = DiamondLen;
    if ((S >= 8 || H >= 8 || ((C >= 8 || D >= 8) && HCP <= 10)) && IsBetween(TotalPts, 4, 15) &&
        (AdjPts <= 18 || !HasVoid()) && !IsFourthSeatOpening())
        TryPreempt();
}

// One of a strong seven-card suit, else a preempt in a seven-card minor.
void OpenSevenCardSuitOrPreemptMinor()
{
    const i32 TP = TotalPts;
    const bool strongSuit = !FC.Decided && !PassChosenF && Prefs.Advanced && QuickTricks >= 2 && TP >= 13 &&
                            FC.LTC <= 12 && OppFirstNoBidder() && FC.L >= 7 && LongSuitRank(3) >= kJack &&
                            (FC.Aces >= 2 || (FC.Aces == 1 && LongSuitRank(1) != kAce)) && !IsFourthSeatOpening() &&
                            !IsThirdSeatAfterTwoPasses();
    if (strongSuit) {
        ChooseOneLevelSuit();
    } else if (PreemptBidder != BidLetter && !HasTwoOutsideControls() && (ClubLen >= 7 || DiamondLen >= 7) &&
               IsBetween(TP, 4, 15) && (!Prefs.Advanced || RuleOf20Points() <= 19) && !IsFourthSeatOpening()) {
        TryPreempt();
    }
}

void PreemptSevenCardMajorWithShortness()
{
    if (!HasTwoOutsideControls() && (SpadeLen >= 7 || HeartLen >= 7) && IsBetween(TotalPts, 10, 15) && LongSuitRank(4) == kTen &&
        (TwoOrMoreSingletons() || (HasSingleton() && HasVoid())) && !HasSingletonKQJ())
        TryPreempt();
}

void PreemptSixCardSuitAfterEnemyBidOrPartnerPass()
{
    const i32 TP = TotalPts;
    bool six = false;
    for (i32 s = 1; s <= 4; ++s) six = six || HandSuitLen(s) >= 6;
    if (FCActive() && !IsFourthSeatOpening() && (FC.OLS != ' ' || PartnerHasPassed()) && !HasTwoOutsideControls() &&
        six && TP >= 4 && ((TP <= 15 && FirstCallLongSuitIsMajor()) || (TP <= 10 && LsMinor())) &&
        (HCP <= 11 || !IsConvOn("DruryF") || !IsThirdSeatAfterTwoPasses()))
        TryPreempt();
}

void PreemptSevenCardMajorInThirdSeat()
{
    const i32 TP = TotalPts;
    if (FCActive() && !HasTwoOutsideControls() && (SpadeLen >= 7 || HeartLen >= 7) && IsBetween(TP, 10, 15) &&
        LongSuitRank(4) >= kNine && IsThirdSeatAfterTwoPasses() && ContractHasNoBidder() &&
        (TwoOrMoreSingletons() || (HasSingleton() && (!HasSingletonKQJ() || TP >= 12)) || HasVoid()))
        TryPreempt();
}

void PreemptSevenCardMajorNotVulnerable()
{
    if (FCActive() && !HasTwoOutsideControls() && (SpadeLen >= 7 || HeartLen >= 7) && HCP <= 10 && TotalPts <= 15 &&
        LongSuitRank(3) >= kTen && !IsThirdSeatAfterTwoPasses() && ContractHasNoBidder() && !IsFourthSeatOpening() && !FC.Vul)
        TryPreempt();
}

void ThreeLevelPreemptInThirdSeat()
{
    const i32 S = SpadeLen, H = HeartLen, C = ClubLen, D = DiamondLen;
    const i32 TP = TotalPts;
    if (FCActive() && Prefs.Advanced && FC.LS != 0 && FC.OLS == ' ' && TP <= 15 && !IsFourthSeatOpening() &&
        (S >= 6 || H >= 6 || ((C >= 6 || D >= 6) && TP <= 10)) && TP >= 6 && (TP <= 15 || (TP <= 18 && (S >= 6 || H >= 6))) &&
        IsThirdSeatAfterTwoPasses() && (HasVoid() || HasSingleton()) && LongSuitRank(3) >= kJack &&
        (HCP <= 11 || !IsConvOn("DruryF"))) {
        DirectPreempt('3');
        LevelFixedF = true;
    }
}

// ---- Openings by strength ----

// The hand of fourteen points or more: 1NT in the weak range, a long
// suit's preempt, or one of a suit.
void OpenFourteenPoints()
{
    const i32 L = FC.L;
    const i32 lsq = LongSuitQuality();
    if (OppFirstNoBidder() && IsConvOn("T12_14") && IsBetween(HCP, 12, 14) && SpadeLen <= 4 && HeartLen <= 4 && NTShape()) {
        OpenOneNT();
    } else if (IsBetween(HCP, 13, 15) && OppFirstNoBidder() && FirstCallLongSuitIsMajor() && L >= 7 && L + lsq >= 12 && !HasVoid() &&
               !HasSingleton()) {
        DirectPreempt('4');
    } else if (FC.OLS == ' ' && !HasTwoOutsideControls() && L >= 7 && LongSuitRank(1) == kAce && L + lsq >= 9 &&
               IsBetween(TotalPts, 16, 18) && FC.Aces >= 2 && HasVoid() && IsThirdSeatAfterTwoPasses()) {
        TryPreempt();
    } else if (!IsConvOn("ACOLF")) {
        if (FC.OLS == ' ' && !HasTwoOutsideControls() && (L >= 8 || (L == 7 && QuickTricks <= 2)) && LongSuitRank(1) == kAce &&
            L + lsq >= 11 && IsBetween(TotalPts, 15, 18) && FC.Aces == 1 && HasVoid() && !IsThirdSeatAfterTwoPasses() &&
            !IsFourthSeatOpening())
            TryPreempt();
        else
            ChooseOneLevelSuit();
    } else {
        if (IsConvOn("BenjF") && L == 6 && LongSuitRank(4) == kJack && CountStoppedSuits(true) >= 3 && HasTwoDoubletons()) {
            Auction.NewLevel = '2';
            FC.Strain = 'c';
            FC.Decided = true;
            if (Prefs.ATwoClubForce) TwoClubForceAlert = true;
            MarkSideWeakTwo();
        } else {
            AcolOneLevelOpening(FC.Decided, FC.Strain);
        }
    }
}

// The first that fits of: a solid suit in third seat, 1NT of a 5-3-3-2 just
// above the notrump range, a hand of fourteen points, a four-card minor.
void OpenSolidSuitNotrumpOrFourteenPoints()
{
    const WideChar solid = FindSolidAKQSuit();
    if (FCActive() && !IsConvOn("ACOLF") && (IsBalanced() || !IsNot4441()) && FC.LS == 0 && RhoHasPassed() &&
        solid != 'b' && TotalPts >= 12 && QuickTricks >= 2 && IsThirdSeatAfterTwoPasses()) {
        Auction.NewLevel = '1';
        FC.Strain = solid;
        FC.Decided = true;
    } else if (((IsConvOn("T15_17") && TotalPts == 18) || (IsConvOn("T16_18") && TotalPts == 19)) && IsShape(5, 3, 3, 2) &&
               LongSuitRank(2) < kJack && NoEnemyBid() && FC.Stopped >= 3) {
        OpenOneNT();
    } else if (FCActive() && !PassChosenF && (!Prefs.Basic || QuickTricks >= 2) && TotalPts >= 14 &&
               !IsFourthSeatOpening()) {
        OpenFourteenPoints();
    } else if (FCActive() && !PassChosenF && TotalPts >= 14 && (ClubLen >= 4 || DiamondLen >= 4) &&
               !IsFourthSeatOpening()) {
        OpenOneFourCardMinor();
    }
}

void OpenSixFourWithStrongSideSuit()
{
    if (FCActive() && IsBetween(HCP, 10, 11) && IsSixFour() && WeakTwoSuitQuality() && StrongFourCardSideSuit() != 'b' &&
        ContractHasNoBidder() && !IsFourthSeatOpening()) {
        Auction.NewLevel = '1';
        FC.Strain = FC.LSL;
        FC.Decided = true;
    }
}

// A weak two whose strain is not above the opponents' first bid is not made.
void WeakTwoAboveEnemyStrain()
{
    if (FCActive() && FC.L >= 5 && WeakTwoBySuitQualityAndPoints()) {
        ChooseWeakTwo(FC.Decided, FC.Strain);
        if (FC.Strain != 'b' && !(FC.Strain > FC.OppFirst.Strain)) FC.Decided = false;
    }
}

// 1NT in the weak notrump range, or of 11 points with a 5-3-3-2 whose
// doubleton is headed by the queen.
void OneNTInWeakRange()
{
    const bool inRange = OppFirstNoBidder() &&
                         ((QuickTricks >= 2 && !IsThirdSeatAfterTwoPasses()) || (IsThirdSeatAfterTwoPasses() && !FC.Vul)) &&
                         IsConvOn("T12_14") && !PassChosenF && FCActive() && IsBetween(HCP, 12, 14) && SpadeLen <= 4 &&
                         HeartLen <= 4 && NTShape() && !IsFourthSeatOpening();
    if (inRange) {
        OpenOneNT();
    } else if (OppFirstNoBidder() && QuickTricks >= 2 && !IsThirdSeatAfterTwoPasses() && IsConvOn("T12_14") &&
               !PassChosenF && FCActive() && HCP == 11 && IsShape(5, 3, 3, 2) && SpadeLen <= 4 && HeartLen <= 4 &&
               LongSuitRank(1) < kJack && !IsFourthSeatOpening()) {
        const i32 d = LetterToSuit(FirstDoubletonSuit());
        if (d >= 1 && HandRank(d, 2) >= kQueen) OpenOneNT();
    }
}

void OpenOneLevelWithOpeningStrength()
{
    if (OpeningStrengthTest(true) && IsConvOn("ACOLF") && !IsBalancingSeat()) {
        AcolOneLevelOpening(FC.Decided, FC.Strain);
    } else if (OpeningStrengthTest(false) && (FC.L <= 6 || HCP >= 10) && !IsConvOn("ACOLF")) {
        OneLevelProcedure();
    }
}

} // namespace

void PreemptAndStrengthStage()
{
    PreemptSevenOrEightCardSuit();
    PreemptEightCardSuit();
    OpenSevenCardSuitOrPreemptMinor();
    PreemptSevenCardMajorWithShortness();
    PreemptSixCardSuitAfterEnemyBidOrPartnerPass();
    PreemptSevenCardMajorInThirdSeat();
    PreemptSevenCardMajorNotVulnerable();
    ThreeLevelPreemptInThirdSeat();
    if (FC.Left) return;
    OpenSolidSuitNotrumpOrFourteenPoints();
    OpenSixFourWithStrongSideSuit();
    WeakTwoAboveEnemyStrain();
    OneNTInWeakRange();
    OpenOneLevelWithOpeningStrength();
}

} // namespace kestrix
