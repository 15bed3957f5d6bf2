// The last opening rules: the preempt step, passes after enemy action, the
// continuation after a take-out double, third- and fourth-seat openings,
// weak two-bids and the marginal one-level openings.
#include "bidding/competitive/entries.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/first_call/first_call.h"
#include "bidding/first_call/entries.h"
#include "bidding/first_call/first_call_steps.h"
#include "bidding/common/other_suits.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/score_sheet.h"
#include "core/prefs.h"
#include "core/alert_flags.h"
#include "bidding/common/reads.h"
#include "core/conventions.h"

namespace kestrix {

namespace {

bool LateSeat() { return IsThirdSeatAfterTwoPasses() || IsFourthSeatOpening() || FourthSeatAfterThreePasses(); }
bool BothVul() { return FC.Vul && IsOppVul(); }
bool Is4333() { return IsShape(4, 3, 3, 3); }

// 22 opening-strength points, or 21 not vulnerable, each with the shapes
// that may open on them.
bool EnoughOpeningStrengthPoints()
{
    const i32 osp = OpeningStrengthPoints();
    const WideChar two = TwoSuiterLongSuit();
    const bool alts = FC.L <= 6 || OtherFiveCardSuit() != 'b' || two == '0' || two <= FC.LSL || HCP >= 9;
    if (osp >= 22 && alts) return true;
    return osp >= 21 && !FC.Vul && (FC.L <= 6 || (alts && (HCP >= 10 || two != '0')));
}

// The first suit of a six-five hand, else the suit of two equal long suits
// of six or more cards, has its second card the jack or higher.
bool LongPairSecondJack(bool sixOrMoreForEqual)
{
    const WideChar two = TwoSuiterLongSuit();
    if (two != '0') return HandRank(LetterToSuit(two), 2) >= kJack;
    if (FC.TopEq == '0') return false;
    const i32 s = LetterToSuit(FC.TopEq);
    return (!sixOrMoreForEqual || HandSuitLen(s) >= 6) && HandRank(s, 2) >= kJack;
}

void WeakTwoOfLongSuit()
{
    DecideFirstCall('2', FC.LSL);
    if (Prefs.AWeak2Op) WeakTwoAlert = true;
    MarkSideWeakTwo();
}

void TryPreemptOrOpen()
{
    if (FCActive() && !PassChosenF && !IsFourthSeatOpening()) PreemptOrOpenStep();
}

// One of the long suit when RHO has passed over a low contract.
void OpenLongSuitOverLowContract()
{
    if (!FCActive()) return;
    const i32 L = FC.L;
    const bool suitOk = (L >= 5 && FirstCallLongSuitIsMajor()) || (L >= 4 && LongSuitRank(1) == kAce && LongSuitRank(2) == kKing && LongSuitRank(3) == kQueen && LongSuitRank(4) >= kTen) ||
                        IsMinorSuit(FC.LS);
    const WideChar cs = Auction.Contract.Strain;
    if (suitOk && RhoHasPassed() && LevelNum(Auction.Contract.Level) < 3 && TotalPts >= 10 && QuickTricks >= 2 &&
        FC.LSL != FC.OLS && FC.LSL != FC.MyFirst.Strain &&
        ((cs < FC.LSL && Auction.Contract.Level == '1' && !IsFourthSeatOpening()) ||
         (Auction.Contract.Level == '2' && FC.LS == 1) || (IsThirdSeatAfterTwoPasses() && HCP >= 11)))
        DecideFirstCall('1', FC.LSL);
}

// The side's suit is agreed when the hand holds three of it; a call made
// now or earlier is stored as the side's third bid.
void ContinueAfterTakeoutDouble()
{
    if (!TkOutDblMade || FC.Left) return;
    SideFirstBid(FC.MyFirst);
    const WideChar fs = FC.MyFirst.Strain;
    if (!FC.Decided && (fs == 'h' || fs == 's' || fs == 't') && HandSuitLen(LetterToSuit(fs)) >= 3 && !IsConvOn("ACOLF")) {
        FC.Decided = true;
        FC.Strain = fs;
        SetSideAgreedSuit(fs);
    }
    if (FC.Decided) {
        TkOutDblMade = false;
        DbledCall = FC.MyFirst;
        SideDblF = false;
        FC.TakeoutF = true;
    }
}

void OpenFiveCardSuitWithoutWeakTwos()
{
    if (FCActive() && !Prefs.Basic && !IsConvOn("TwoWeakBidF") && FC.L >= 5 && FC.LTC <= 13 && HasNoCall(FC.OppFirst) &&
        !IsConvOn("ACOLF") && !IsThirdSeatAfterTwoPasses() && !IsFourthSeatOpening())
        ChooseOneLevelSuit();
}

void TryCompetitiveDouble()
{
    if (FCActive() && ((FC.OppFirst.Level == '3' && FC.OppFirst.Strain == 't') || LevelNum(FC.OppFirst.Level) < 3)) {
        i32 result = 0;
        ConsiderCompetitiveDouble(result, FC.Decided);
    }
}

// True when the seat passed: the decider ends.
bool PassOverEnemyNotrumpOrHighBid()
{
    if (FCActive() &&
        ((FC.OppFirst.Strain == 't' && LevelNum(FC.OppFirst.Level) > 1 && !SideDblF &&
          (PreemptBidder == ' ' || PreemptBidder == 0)) ||
         (LevelNum(FC.OppSecond.Level) > 2 && (FC.Strain == 'c' || FC.Strain == 'd')))) {
        PassBid();
        CountPass();
        MarkPassedHand();
        PreemptBidder = ' ';
        FC.Left = true;
        return true;
    }
    return false;
}

void OpenInThirdSeat()
{
    const bool chicagoOk = !Prefs.Chicago || ChicagoState.DealNo != 3 || Prefs.NY || HCP >= 13;
    if (!(FCActive() && TotalPts >= 11 && IsThirdSeatAfterTwoPasses() && chicagoOk)) return;
    const i32 top = LetterToSuit(FC.TopEq);
    const bool topEqMajorGood = (FC.TopEq == 'h' || FC.TopEq == 's') && HandRank(top, 1) >= kQueen &&
                                HandRank(top, 2) >= kTen;
    const bool shortness = HasSingleton() || HasVoid();
    if (IsConvOn("ACOLF") && (FC.TopEq == '0' || topEqMajorGood)) {
        AcolOneLevelOpening(FC.Decided, FC.Strain);
    } else if (IsConvOn("TwoWeakBidF") && FirstCallLongSuitIsMajor() && FC.L == 6 && LongSuitRank(1) >= kKing && LongSuitRank(2) >= kNine &&
               QuickTricks >= 1 && shortness && !(IsOppVul() && FC.Vul)) {
        WeakTwoOfLongSuit();
    } else if ((FirstCallLongSuitIsMajor() && ((FC.L == 4 && LongSuitRank(1) >= kQueen && LongSuitRank(3) >= kTen) ||
                              (FC.L == 5 && LongSuitRank(1) >= kQueen && LongSuitRank(2) >= kTen) ||
                              (FC.L == 6 && LongSuitRank(1) >= kQueen && LongSuitRank(2) >= kNine && QuickTricks >= 1 && shortness &&
                               !BothVul()))) ||
               topEqMajorGood) {
        ChooseOneLevelSuit();
    } else if (!IsNot4441() && SpadeLen == 1) {
        DecideFirstCall('1', 'd');
    } else if (!IsNot4441() || (IsShape(4, 4, 3, 2) && SpadeLen == 4) || HCP >= 12) {
        ChooseOneLevelSuit();
    }
}

void OpenOneSpadeAfterThreePasses()
{
    if (FCActive() && FourthSeatAfterThreePasses() && SpadeLen >= 6 && HandRank(1, 1) >= kKing &&
        HandRank(1, 2) >= kQueen)
        DecideFirstCall('1', 's');
}

void OpenLongSuitOverEnemyBid()
{
    if (FCActive() && FC.LS != 0 && LevelNum(FC.OppFirst.Level) > 0 && FC.OLS != ' ') {
        FC.WorkStrain = FC.LSL;
        if (PreemptLevelChar() >= '3' || (IsPassedHand() && LevelNum(Auction.Contract.Level) <= 2))
            OpenOneWorkStrain();
    }
}

void OpenInFourthSeat()
{
    if (!FCActive() || !IsFourthSeatOpening()) return;
    const bool acol = IsConvOn("ACOLF");
    const i32 osp = OpeningStrengthPoints();
    const i32 r20 = RuleOf20Points();
    const bool fires =
        (HCP >= 13 && !acol && !Prefs.Advanced) ||
        (Prefs.Advanced && (!acol || !IsBalanced()) && (osp >= 22 || (osp >= 21 && !FC.Vul && IsOppVul()))) ||
        (QuickTricks >= 2 && (DealtHandHCP() + SpadeLen >= 15 || (Prefs.Chicago && FC.L >= 5 && r20 >= 19) ||
                              (FC.L >= 6 && r20 >= 20 && HasVoid())));
    if (!fires) return;
    if (HCP >= 14 && FC.L >= 7 && FirstCallLongSuitIsMajor() && FC.L + LongSuitQuality() == 12) {
        DecideFirstCall('4', FC.LSL);
    } else if (!acol) {
        ChooseOneLevelSuit();
    } else {
        AcolOneLevelOpening(FC.Decided, FC.Strain);
    }
    const i32 C = ClubLen, D = DiamondLen;
    if (!FC.Decided && ((C == 3 && HandRank(3, 1) >= kQueen) || (D == 3 && HandRank(4, 1) >= kQueen))) {
        // No earlier step set a level: the cheapest legal one.
        DecideFirstCall('1', (C >= 3 && C > D) ? 'c' : (D >= 3 ? 'd' : 'c'));
    } else if (FC.Decided && !FC.Vul && HCP >= 18 && FC.L >= 6 && FC.Aces >= 3 &&
               (FC.Strain == 'h' || FC.Strain == 's' || FC.Strain == 't') && LongSuitRank(1) == kAce && LongSuitRank(2) == kKing &&
               LongSuitRank(3) == kQueen && !IsOppVul() && OtherBiddableSuitChar() == FC.LSL) {
        Auction.NewLevel = '4';
        PreemptBidder = BidLetter;
        if (Prefs.APreEmpt) PreemptAlert = true;
    }
    Intervener = BidLetter;
}

void OpenLongMajorAfterThreePasses()
{
    if (FCActive() && FourthSeatAfterThreePasses() && FC.L >= 6 && FirstCallLongSuitIsMajor() && FC.L + LongSuitQuality() >= 10)
        DecideFirstCall('1', FC.LSL);
}

void PreemptOverEnemyJumpShift()
{
    const i32 L = FC.L;
    if (FCActive() && Prefs.Advanced && LevelNum(Auction.Contract.Level) < 4 && FC.OppFirst.Strain < 'h' &&
        !IsFourthSeatOpening() && FC.OLS != ' ' && !HasTwoOutsideControls() && L >= 7 && L + LongSuitQuality() >= 11 &&
        OppJumpShifted())
        DirectPreempt('4');
}

// ---- Marginal hands at the Advanced level, and the weak twos ----

void OpenTopOfTwoLongSuits()
{
    if (FCActive() && Prefs.Advanced && NoBidYet() && !LateSeat() && LongPairSecondJack(true) && HCP >= 10 &&
        !IsConvOn("T16_18"))
        DecideFirstCall('1', FC.TopEq == '0' ? FC.LSL : FC.TopEq);
}

void OpenTwelveWithIntermediatesAndTwoAces()
{
    if (FCActive() && Prefs.Advanced && NoBidYet() && !LateSeat() && HCP == 12 && QuickTricks >= 2 &&
        CountNinesAndTens() >= 3 && FC.Aces >= 2 && !BothVul() && !Is4333() && AllSuitsHeadedJackPlus() &&
        !IsConvOn("ACOLF"))
        ChooseOneLevelSuit();
}

void OpenTwelveWithKingDoubleton()
{
    if (FCActive() && Prefs.Advanced && FC.Aces >= 2 && KingDoubletonSuit() != '0' && NoBidYet() && !LateSeat() &&
        HCP == 12 && QuickTricks >= 2 && !IsConvOn("ACOLF") && EnoughOpeningStrengthPoints())
        ChooseOneLevelSuit();
}

// A one-level opening of a six-card suit with intermediates, else a weak two.
void OpenSixCardSuitWithIntermediates()
{
    if (!FCActive()) return;
    const i32 L = FC.L, cnt = CountNinesAndTens();
    if (ContractHasNoBidder() && L >= 6 && LongSuitRank(4) >= kTen && !HasVoid() && !IsConvOn("ACOLF") &&
        !IsThirdSeatAfterTwoPasses() && !FourthSeatAfterThreePasses() && !IsFourthSeatOpening() && FC.LTC <= 14 &&
        ((QuickTricks >= 2 && cnt >= 3) || (QuickTricks >= 1 && cnt >= 4)) && !TwoOrMoreSingletons() && HCP >= 11) {
        ChooseOneLevelSuit();
    } else if (L >= 5) {
        TryWeakTwo(WeakTwoSixCardSuitUpToTen);
    }
}

void WeakTwoNotVulnerable()
{
    if (IsConvOn("TwoWeakBidF") && FCActive() && !FC.Vul && ContractHasNoBidder() && FC.LS != 3 && !HasVoid() &&
        !IsConvOn("ACOLF") && FC.L == 6 && !LateSeat() && IsBetween(HCP, 8, 11) && FC.LTC <= 14 && LongSuitRank(4) >= kSeven &&
        LongSuitRank(1) >= kQueen && !TwoOrMoreSingletons())
        WeakTwoOfLongSuit();
}

void WeakTwoWithFiveCardMinor()
{
    const i32 L = FC.L;
    if (IsConvOn("TwoWeakBidF") && FCActive() && ContractHasNoBidder() && FC.LS != 3 && L >= 6 && !IsConvOn("ACOLF") &&
        !LateSeat() && IsBetween(HCP, 8, 11) && FC.LTC <= 14 && L + LongSuitQuality() >= 9) {
        const WideChar other = OtherFiveCardSuit();
        if (other == 'c' || other == 'd') WeakTwoOfLongSuit();
    }
}

void OpenTwelveWithAcesAndKing()
{
    if (FCActive() && Prefs.Advanced && FC.Aces >= 2 && CountKings() >= 1 && NoBidYet() && !LateSeat() && HCP == 12 &&
        QuickTricks >= 2) {
        bool singletonKing = false;
        for (i32 s = 1; s <= 4; ++s) singletonKing = singletonKing || (HandSuitLen(s) == 1 && HandRank(s, 1) == kKing);
        if (!singletonKing && !IsConvOn("ACOLF") && EnoughOpeningStrengthPoints()) ChooseOneLevelSuit();
    }
}

void OpenThirteenWithJackHeadedSuits()
{
    if (FCActive() && Prefs.Advanced && NoBidYet() && !LateSeat() && HCP >= 13 && QuickTricks >= 1 &&
        CountNinesAndTens() >= 2 && FC.Aces >= 1 && !BothVul() && !Is4333() && AllSuitsHeadedJackPlus() &&
        !IsConvOn("ACOLF"))
        ChooseOneLevelSuit();
}

void OpenFiveCardSuitWithControls()
{
    const i32 cnt = CountNinesAndTens(), aces = FC.Aces;
    if (FCActive() && Prefs.Advanced && FC.LTC <= 16 && FC.L >= 5 && LongSuitRank(1) >= kQueen && NoBidYet() && !LateSeat() &&
        HCP >= 12 && QuickTricks >= 2 && ((cnt >= 1 && aces >= 2) || (cnt >= 3 && aces >= 1 && LongSuitRank(3) >= kJack)) &&
        !BothVul() && !IsConvOn("ACOLF"))
        ChooseOneLevelSuit();
}

void OpenMinorWithBalancedControls()
{
    const i32 aces = FC.Aces, kings = CountKings();
    if (FCActive() && Prefs.Advanced && !IsConvOn("ACOLF") && (IsBalanced() || !IsNot4441()) && FC.LS == 0 && HCP >= 11 &&
        QuickTricks >= 2 &&
        (IsThirdSeatAfterTwoPasses() ||
         (ContractHasNoBidder() && HCP >= 12 && ((aces >= 2 && kings >= 1) || (aces >= 1 && kings >= 2))))) {
        const WideChar minor = MinorOpeningStrain();
        if (minor != 'b') DecideFirstCall('1', minor);
    }
}

void OpenMinorWithBalancedTwelve()
{
    if (FCActive() && Prefs.Advanced && NoBidYet() && !LateSeat() && HCP == 12 && QuickTricks >= 2 &&
        CountNinesAndTens() >= 3 && FC.Aces >= 2 && IsBalanced() && FC.L <= 4 && AllSuitsHeadedJackPlus() &&
        !IsConvOn("ACOLF")) {
        const WideChar minor = MinorOpeningStrain();
        if (minor != 'b') DecideFirstCall('1', minor);
    }
}

void OpenBalancedWithStoppers()
{
    if (FCActive() && IsConvOn("TwoWeakBidF") && NoBidYet() && (FC.LTC <= 15 || (FC.LTC <= 17 && FC.Aces >= 2)) &&
        !LateSeat() && HCP >= 12 && QuickTricks >= 2 && IsBalanced() && IsConvOn("T15_17") && CountStoppedSuits(false) >= 3)
        ChooseOneLevelSuit();
}

void OpenUnbalancedElevenOrTwelve()
{
    if (FCActive() && ContractHasNoBidder() && !IsBalanced() && FC.L >= 5 && Prefs.Advanced && FC.LTC <= 14 &&
        IsBetween(HCP, 11, 12) && !LateSeat() && !HasAcesOrAKAndAce() && OtherFiveCardSuit() == 'b' && !IsConvOn("ACOLF") &&
        QuickTricks >= 2) {
        const WideChar nb = NewBiddableSuit();
        if ((FC.LTC <= 12 || FC.LS == 0 || HCP >= 12 || nb == 'b' || nb <= FC.LSL) && (HCP >= 12 || FC.Aces >= 2))
            ChooseOneLevelSuit();
    }
}

void OpenBalancedWithoutLongSuit()
{
    if (FCActive() && Prefs.Advanced && FC.LTC <= 17 && FC.L == 0 && IsBalanced() && NoBidYet() && !LateSeat() &&
        HCP >= 12 && (QuickTricks >= 2 || (QuickTricks >= 1 && CountNinesAndTens() >= 2)) && FC.Aces >= 1 &&
        !BothVul() && !IsConvOn("ACOLF") && MinorOpeningStrain() != 'b')
        ChooseOneLevelSuit();
}

void OpenFiveFiveMajors()
{
    if (FCActive() && IsConvOn("TwoWeakBidF") && SpadeLen >= 5 && HeartLen >= 5 && FC.LTC <= 14 && ContractHasNoBidder() &&
        NoBidYet() && !LateSeat() && RuleOf20Points() >= 20 && QuickTricks >= 1 && CountNinesAndTens() >= 1 &&
        FC.Aces >= 1 && LongPairSecondJack(false) && !BothVul() && !IsConvOn("ACOLF"))
        ChooseOneLevelSuit();
}

void OpenTwelveBelowBiddableSpades()
{
    if (FCActive() && Prefs.Advanced && NoBidYet() && !IsConvOn("TwoStrongBidF") && !LateSeat() && FC.LTC <= 15 &&
        QuickTricks >= 1 && AllSuitsHeadedJackPlus() && HCP == 12 && FC.L >= 5 && NewBiddableSuit() == 's' &&
        FC.LSL < 's' && !IsConvOn("ACOLF"))
        ChooseOneLevelSuit();
}

void OpenMajorInFourthSeat()
{
    if (FCActive() && HCP >= 11 && FC.LTC <= 16 && IsConvOn("TwoWeakBidF") && IsFourthSeatOpening() && FC.L >= 5 &&
        FirstCallLongSuitIsMajor() && LongSuitRank(4) == kJack && TotalPts + SpadeLen >= 14)
        ChooseOneLevelSuit();
}

void OpenTwelveWithStrongNotrumpRange()
{
    const i32 aces = FC.Aces, kings = CountKings();
    if (FCActive() && HCP == 12 && IsConvOn("TwoWeakBidF") && IsConvOn("T15_17") && !IsFourthSeatOpening() &&
        !IsThirdSeatAfterTwoPasses() &&
        (!FC.Vul || !Is4333() || ((aces >= 2 || kings >= 1) && (aces >= 1 || kings >= 3))) && QuickTricks >= 2)
        ChooseOneLevelSuit();
}

void OpenSixCardSuitByStrengthPoints()
{
    if (FCActive() && Prefs.Advanced && IsConvOn("TwoWeakBidF") && IsConvOn("T15_17") && ContractHasNoBidder() && !LateSeat() &&
        FC.LTC <= 14 && QuickTricks >= 2 && CountNinesAndTens() >= 2 && IsBetween(HCP, 10, 12) && FC.L >= 6 &&
        LongSuitRank(3) >= kJack && !IsConvOn("ACOLF") && OpeningStrengthPoints() >= 22)
        ChooseOneLevelSuit();
}

void OpenFourFourFourOneByStrengthPoints()
{
    if (FCActive() && Prefs.Advanced && IsConvOn("TwoWeakBidF") && IsConvOn("T15_17") && ContractHasNoBidder() && !LateSeat() &&
        FC.LTC <= 16 && CountNinesAndTens() >= 2 && HCP >= 13 && !IsConvOn("ACOLF") && OpeningStrengthPoints() >= 21 &&
        !IsNot4441())
        ChooseOneLevelSuit();
}

void OpenSixCardMajorWithSecondSuit()
{
    if (FCActive() && TotalPts >= 12 && NoBidYet() && FC.LTC <= 10 && IsConvOn("TwoWeakBidF") && !IsFourthSeatOpening() &&
        FC.L >= 6 && FirstCallLongSuitIsMajor() && LongSuitRank(2) >= kQueen && SecondFiveCardSuit() != '0')
        ChooseOneLevelSuit();
}

} // namespace

void LateOpeningRules()
{
    TryPreemptOrOpen();
    OpenLongSuitOverLowContract();
    ContinueAfterTakeoutDouble();
    OpenFiveCardSuitWithoutWeakTwos();
    TryCompetitiveDouble();
    if (PassOverEnemyNotrumpOrHighBid()) return;
    OpenInThirdSeat();
    OpenOneSpadeAfterThreePasses();
    OpenLongSuitOverEnemyBid();
    OpenInFourthSeat();
    OpenLongMajorAfterThreePasses();
    PreemptOverEnemyJumpShift();
    OpenTopOfTwoLongSuits();
    OpenTwelveWithIntermediatesAndTwoAces();
    OpenTwelveWithKingDoubleton();
    if (FC.L >= 5) TryWeakTwo(WeakTwoOpponentsNotVulnerable);
    OpenSixCardSuitWithIntermediates();
    if (FC.L >= 5) {
        TryWeakTwo(WeakTwoFiveCardMajorInThirdSeat);
        TryWeakTwo(WeakTwoSixCardMajor);
    }
    WeakTwoNotVulnerable();
    WeakTwoWithFiveCardMinor();
    OpenTwelveWithAcesAndKing();
    OpenThirteenWithJackHeadedSuits();
    OpenFiveCardSuitWithControls();
    OpenMinorWithBalancedControls();
    OpenMinorWithBalancedTwelve();
    OpenBalancedWithStoppers();
    OpenUnbalancedElevenOrTwelve();
    OpenBalancedWithoutLongSuit();
    OpenFiveFiveMajors();
    OpenTwelveBelowBiddableSpades();
    OpenMajorInFourthSeat();
    OpenTwelveWithStrongNotrumpRange();
    OpenSixCardSuitByStrengthPoints();
    OpenFourFourFourOneByStrengthPoints();
    OpenSixCardMajorWithSecondSuit();
}

} // namespace kestrix
