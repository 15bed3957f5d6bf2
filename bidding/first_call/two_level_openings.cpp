// The strong and weak two-level openings and the rules under which the
// opening rules reach them.
#include "bidding/common/opening_hand_tests.h"
#include "bidding/first_call/first_call.h"
#include "bidding/first_call/entries.h"
#include "bidding/first_call/first_call_steps.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "bidding/common/bidding_choosers.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/prefs.h"
#include "core/alert_flags.h"
#include "bidding/common/suit_finders.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool TopEqMajor() { return FC.TopEq == 'h' || FC.TopEq == 's'; }

// Every singleton is the ace or lower than the queen.
bool SingletonsAceOrSmall()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (HandSuitLen(s) != 1) continue;
        const i32 r = HandRank(s, 1);
        if (!(r == kAce || r < kQueen)) return false;
    }
    return true;
}

// Also the condition of the strong-two system's opening of a long suit.
bool SevenCardSuitWithThreeAces()
{
    const i32 ap = AdjPts;
    const bool pts = ap >= 26 || (ap >= 25 && (IsConvOn("T16_18") || IsConvOn("T15_17"))) ||
                     (ap >= 23 && ap <= 24 && IsConvOn("T15_17"));
    return FC.L >= 7 && (LongSuitRank(2) == kKing || FC.L + LongSuitQuality() >= 10) && pts && CountAces() >= 3 &&
           (HasSingleton() || HasVoid()) && !HasTwoSuiter();
}

} // namespace

// ---- The strong-two rules: each holds for a hand that opens with a strong
// artificial two (ChooseStrongTwo); the decider tries them in its order ----

bool StrongTwoByPointsOrBenjaminOneSuiter()
{
    const i32 L = FC.L;
    return IsConvOn("TwoWeakBidF") &&
           (HCP >= 23 || (IsConvOn("BenjF") && !IsBalanced() &&
                          ((L == 5 && HCP >= 21) || (L >= 6 && HCP >= 19) || (L >= 7 && HCP >= 17))));
}

bool StrongTwoBalancedWithFourQuickTricks()
{
    return IsConvOn("TwoWeakBidF") && QuickTricks >= 4 && TotalPts >= 23 && (IsBalanced() || TopEqMajor());
}

bool StrongTwoOnTwentyTwoWithStrongNotrump()
{
    const i32 L = FC.L;
    return IsConvOn("TwoWeakBidF") && IsConvOn("T15_17") && TotalPts >= 22 &&
           (!IsNot4432() || TopEqMajor() || (L >= 6 && IsMajorSuit(FC.LS) && LongSuitRank(2) >= kTen && VoidOrSmallSingleton()));
}

bool StrongTwoSixCardMajorWithShortness()
{
    const i32 L = FC.L;
    return IsConvOn("TwoWeakBidF") && FC.LTC <= 6 && TotalPts >= 23 && L >= 6 && IsMajorSuit(FC.LS) && LongSuitRank(2) >= kTen &&
           VoidOrSmallSingleton();
}

bool StrongTwoFourThreeThreeThreeOnTwentyTwo()
{
    return NoBidYet() && FC.Stopped == 4 && !IsNot4333() && HCP == 22;
}

bool StrongTwoFourThreeThreeThreeWithFiveQuickTricks()
{
    return IsConvOn("TwoWeakBidF") && FC.LTC <= 10 && TotalPts >= 22 && !IsNot4333() && FC.Stopped >= 3 &&
           CountAces() >= 2 && QuickTricks >= 5 && IsMajorSuit(FC.LS);
}

bool StrongTwoGameHandWithoutVoid()
{
    const i32 LTC = FC.LTC, TP = TotalPts;
    return IsConvOn("TwoWeakBidF") && !HasVoid() &&
           (TP >= 25 || (LTC <= 6 && TP >= 23 && !HasSingletonKQJ()) ||
            (LTC <= 6 && (!IsNot5332() || (TwoSuiterLongSuit() != '0' && HCP >= 16)) &&
             (HCP >= 18 || !HasSingleton() || SingletonsAceOrSmall())));
}

bool StrongTwoUnbalancedGameHand()
{
    if (!IsConvOn("TwoWeakBidF")) return false;
    const i32 L = FC.L, LTC = FC.LTC, TP = TotalPts;
    const bool first = TP >= 25 || (LTC <= 6 && TP >= 23 && !HasSingletonKQJ()) ||
                       (LTC <= 6 && HCP >= 16 && !IsBalanced() &&
                        (!PartnerIsPassedHand() || HCP >= 22 || !HasSingletonKQJ()));
    if (!first) return false;
    const i32 second = SecondSingletonNum();
    const i32 sr = HandRank(second, 1);
    return FC.TopEq == '0' && !HasVoid() && !(L >= 6 && (sr == kKing || sr == kQueen) && HCP < 22) &&
           !(L >= 6 && IsMinorSuit(FC.LS) && HCP < 22);
}

bool StrongTwoEightCardSuitWithTwoShortSuits()
{
    return IsConvOn("TwoWeakBidF") && CountAces() >= 2 && CountKings() >= 1 && TotalPts >= 20 && FC.L >= 8 &&
           (HasTwoVoids() || HasTwoSingletons()) && (HCP >= 17 || !HasSingletonKQJ()) &&
           OtherFiveCardSuit() == 'b' && TwoSuiterLongSuit() == '0';
}

bool StrongTwoSevenCardSuitWithThreeAces() { return IsConvOn("TwoWeakBidF") && SevenCardSuitWithThreeAces(); }

bool StrongTwoSevenCardSuitWithVoid()
{
    const i32 L = FC.L;
    return IsConvOn("TwoWeakBidF") && FC.LTC <= 6 && L >= 7 && HasVoid() && L + LongSuitQuality() >= 11 && CountAces() >= 2 &&
           !HasTwoSuiter();
}

bool StrongTwoFiveFourWithVoid()
{
    return IsConvOn("TwoWeakBidF") && QuickTricks >= 4 && TotalPts >= 22 && FC.LTC <= 6 && IsFiveFour() && HasVoid();
}

bool StrongTwoSixCardSuitWithVoid()
{
    const i32 L = FC.L;
    return IsConvOn("TwoWeakBidF") && QuickTricks >= 4 && TotalPts >= 24 && FC.LTC <= 6 && L >= 6 && L + LongSuitQuality() >= 9 &&
           HasVoid();
}

bool StrongTwoSevenCardSuitWithTwoVoids()
{
    return IsConvOn("TwoWeakBidF") && TotalPts >= 18 && FC.L >= 7 && LongSuitRank(2) >= kQueen && TwoOrMoreVoids() && FC.LTC <= 3;
}

bool StrongTwoFiveFiveMajors()
{
    return IsConvOn("TwoWeakBidF") && FC.LTC <= 6 && FC.TopEq == 's' && CountAces() >= 2 && HCP >= 19 &&
           SecondFiveCardSuit() == 'h' && HandRank(1, 3) == kQueen && HandRank(2, 3) == kQueen;
}

bool StrongTwoSixOrSevenCardMinor()
{
    const i32 L = FC.L;
    return IsConvOn("TwoWeakBidF") && FC.LTC <= 8 && TotalPts >= 24 && (L == 6 || L == 7) && L + LongSuitQuality() >= 10 &&
           CountAces() >= 2 && QuickTricks >= 5 && IsMinorSuit(FC.LS);
}

bool StrongTwoFourFourFourOneWithSingletonAce()
{
    if (!(IsConvOn("TwoWeakBidF") && QuickTricks >= 5 && HCP >= 21 && HCP <= 22 && !IsNot4441() && CountAces() >= 3 &&
          FC.LTC <= 8))
        return false;
    const i32 single = LetterToSuit(SuitOfLength(1));
    return HandRank(single, 1) == kAce;
}

bool StrongTwoEightCardSuitWithShortnessAndControls()
{
    const i32 L = FC.L;
    return IsConvOn("TwoWeakBidF") && CountAces() >= 2 && CountKings() >= 1 && TotalPts >= 18 && L >= 8 &&
           L + LongSuitQuality() >= 12 && FC.LTC <= 6 &&
           (HasTwoVoids() || HasTwoSingletons() || (HasSingleton() && HasVoid() && (HCP >= 17 || !HasSingletonKQJ()))) &&
           OtherFiveCardSuit() == 'b' && TwoSuiterLongSuit() == '0';
}

bool StrongTwoSixFourMajorWithVoid()
{
    return IsConvOn("TwoWeakBidF") && QuickTricks >= 4 && TotalPts >= 21 && FC.LTC <= 8 && IsMajorSuit(FC.LS) &&
           IsSixFour() && HasVoid();
}

bool StrongTwoSixCardMinorWithoutShortness()
{
    const i32 L = FC.L;
    return IsConvOn("TwoWeakBidF") && FC.LTC <= 8 && TotalPts >= 24 && L >= 6 && L + LongSuitQuality() >= 10 && CountAces() >= 1 &&
           QuickTricks >= 4 && IsMinorSuit(FC.LS) && !HasVoid() && !HasSingleton();
}

bool TryStrongTwo(bool (*rule)())
{
    if (!FCActive() || !rule()) return false;
    ChooseStrongTwo(FC.Decided, FC.Strain);
    return true;
}

bool OpenAcolStrongTwo()
{
    if (!FCActive() || !IsConvOn("ACOLF") || IsConvOn("BenjF")) return false;
    if (!(FC.LTC <= 8 && IsAcolStrongTwoHand())) return false;
    Auction.NewLevel = '2';
    FC.Strain = FC.LSL;
    FC.Decided = true;
    SetSideCallFlag();
    if (Prefs.ATwoClubForce) StrongTwoAlert = true;
    AcolTwoBidAlert = true;
    MarkStrongTwoOpening();
    return true;
}

bool OpenStrongTwoOnPointsOrLosers()
{
    if (!FCActive() || !IsConvOn("TwoStrongBidF")) return false;
    if (!(TotalPts >= 32 || (FC.LS != 0 && TotalPts >= 23) || FC.LTC <= 6)) return false;
    OpenStrongTwo(FC.Decided, FC.Strain);
    return true;
}

bool OpenStrongTwoOfSevenCardSuitWithThreeAces()
{
    if (!FCActive() || !IsConvOn("TwoStrongBidF")) return false;
    if (!SevenCardSuitWithThreeAces()) return false;
    OpenStrongTwo(FC.Decided, FC.Strain);
    return true;
}

// ---- The weak-two rules: each holds for a hand that may open with a weak
// two (ChooseWeakTwo still chooses the suit or declines) ----

bool WeakTwoBySuitQualityAndPoints()
{
    if (!IsConvOn("TwoWeakBidF")) return false;
    const i32 L = FC.L;
    const bool acol = IsConvOn("ACOLF");
    const bool vul = FC.Vul;
    if (FC.LS == 3 || HasVoid()) return false;
    if (acol && (!IsConvOn("BenjF") || FC.LS == 4)) return false;
    const bool len = L == 6 || (L == 5 && LongSuitRank(3) >= kTen && LongSuitRank(2) >= kQueen && !IsConvOn("DruryF") &&
                                IsThirdSeatAfterTwoPasses() && !vul);
    const bool tp = TotalPts <= 12 || (TotalPts == 13 && L == 6 && vul && !IsOppVul());
    const bool acolOnly = HCP == 11 && L == 6 && QuickTricks >= 2 && LongSuitRank(2) >= kQueen && FC.LTC <= 15;
    return len && TwoSuiterLongSuit() == '0' && !SixMajorFourOtherMajor() && WeakTwoSuitQuality() && HCP >= 6 &&
           HCP <= 11 && tp && FC.LTC <= 18 && !TwoOrMoreSingletons() && !IsFourthSeatOpening() &&
           CountAces() <= 1 && (!acolOnly || acol);
}

bool WeakTwoOpponentsNotVulnerable()
{
    if (!IsConvOn("TwoWeakBidF")) return false;
    return FC.LS != 3 && !HasVoid() && !IsConvOn("ACOLF") && FC.L >= 6 && !IsThirdSeatAfterTwoPasses() &&
           !FourthSeatAfterThreePasses() && WeakTwoSuitQuality() && HCP >= 6 && HCP <= 11 && !IsOppVul() &&
           FC.LTC <= 19 && !TwoOrMoreSingletons() && !IsFourthSeatOpening();
}

bool WeakTwoSixCardSuitUpToTen()
{
    if (!IsConvOn("TwoWeakBidF")) return false;
    return NoBidYet() && FC.LS != 3 && !HasVoid() && !IsConvOn("ACOLF") && FC.L == 6 && !IsThirdSeatAfterTwoPasses() &&
           !FourthSeatAfterThreePasses() && !IsFourthSeatOpening() && HCP >= 6 && HCP <= 10 &&
           (LongSuitRank(3) >= kJack || LongSuitRank(4) >= kEight) && !TwoOrMoreSingletons();
}

bool WeakTwoFiveCardMajorInThirdSeat()
{
    if (!IsConvOn("TwoWeakBidF")) return false;
    const bool quality = FC.Vul ? (LongSuitRank(3) >= kTen || LongSuitRank(4) >= kNine) : LongSuitRank(3) >= kJack;
    return FC.L == 5 && IsMajorSuit(FC.LS) && !HasVoid() && quality && !IsConvOn("ACOLF") && SecondSuitChar() == 'b' &&
           NoBidYet() && IsThirdSeatAfterTwoPasses() && HCP >= 6 && HCP <= 11 && FC.LTC <= 18;
}

bool WeakTwoSixCardMajor()
{
    if (!IsConvOn("TwoWeakBidF")) return false;
    const bool quality = FC.Vul ? (LongSuitRank(2) >= kTen || LongSuitRank(4) >= kNine) : LongSuitRank(3) >= kJack;
    const bool fourth = IsFourthSeatOpening();
    return FC.L == 6 && IsMajorSuit(FC.LS) && !HasVoid() && quality && !IsConvOn("ACOLF") && SecondSuitChar() == 'b' &&
           NoBidYet() && ((HCP >= 6 && HCP <= 11 && FC.LTC <= 18 && !fourth) || (fourth && HCP >= 10 && HCP <= 14));
}

void TryWeakTwo(bool (*rule)())
{
    if (!FCActive() || !rule()) return;
    ChooseWeakTwo(FC.Decided, FC.Strain);
}

void ChooseStrongTwo(bool& decided, WideChar& strain)
{
    decided = true;
    const i32 L = LongestSuitLen();
    Auction.NewLevel = '2';
    const bool benj = IsConvOn("BenjF");
    if (benj && L <= 6 && (HCP == 21 || HCP == 22) && !HasVoid() && !HasSingleton() && !IsBalanced()) {
        strain = 't';
        SetSideNTAuction();
        return;
    }
    bool clubs = true;
    if (benj) {
        clubs = (L == 5 && (HCP == 21 || HCP == 22) && (HasVoid() || HasSingleton())) ||
                (L >= 6 && (HCP == 19 || HCP == 20)) || (L >= 7 && (HCP == 17 || HCP == 18));
    }
    if (clubs) {
        if (Prefs.ATwoClubForce) TwoClubForceAlert = true;
        strain = 'c';
    } else {
        strain = 'd';
        if (Prefs.ATwoClubForce) TwoDiamondForceAlert = true;
    }
    if (IsConvOn("TwoStrongBidF")) MarkStrongTwoOpening();
    else MarkSideWeakTwo();
}

void ChooseWeakTwo(bool& decided, WideChar& strain)
{
    strain = 'b';
    decided = false;
    CursorScope keep(CurSuit);
    const i32 s = LongestSuit();
    CurSuit = s;
    bool call = false;
    if (s == 4) {
        call = SpadeLen < 4 && HeartLen < 4;
    } else if (s == 1 || s == 2) {
        const i32 om = OtherMajorOf(SuitToLetter(s));
        if (HandSuitLen(om) < 4) {
            call = true;
        } else {
            call = HandRank(s, 2) >= kTen && HCP <= 10 && HandSuitLen(om) == 4 && HandRank(om, 1) < kJack;
        }
    }
    if (call) {
        Auction.NewLevel = '2';
        strain = SuitToLetter(s);
        if (Prefs.AWeak2Op) WeakTwoAlert = true;
        MarkSideWeakTwo();
        decided = true;
    }
}

} // namespace kestrix
