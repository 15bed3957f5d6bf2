// Openings of strong hands: strong twos, 2NT to 5NT by the side's notrump
// range and two-bid system, four- and five-level openings of long suits and
// a few one-level openings of powerful hands.
#include "bidding/first_call/first_call.h"
#include "bidding/first_call/entries.h"
#include "bidding/first_call/first_call_steps.h"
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

void NTOpen(WideChar level)
{
    Auction.NewLevel = level;
    FC.Strain = 't';
    FC.Decided = true;
    SetSideNTAuction();
}

// The three 2NT ranges by the side's notrump range.
bool TwoNTRange()
{
    return (IsConvOn("T12_14") && IsBetween(HCP, 20, 22)) || (IsConvOn("T15_17") && IsBetween(HCP, 20, 21)) ||
           (IsConvOn("T16_18") && IsBetween(HCP, 21, 22));
}

bool Is4333() { return IsShape(4, 3, 3, 3); }
bool Is5422() { return IsShape(5, 4, 2, 2); }
bool LsMinor() { return IsMinorSuit(FC.LS); }

bool MinorSixThreeTwoTwo() { return LsMinor() && FC.L == 6 && HasTwoDoubletons(); }

i32 FirstSingletonRank()
{
    const i32 s = LetterToSuit(SuitOfLength(1));
    return s >= 1 ? HandRank(s, 1) : 0;
}

bool FiveFourSingletonHonour()
{
    if (FC.TopEq != '0' || TwoSuiterLongSuit() != '0') return false;
    bool five = false, four = false;
    for (i32 s = 1; s <= 4; ++s) {
        five = five || HandSuitLen(s) == 5;
        four = four || HandSuitLen(s) == 4;
    }
    return five && four && HasSingleton() && FirstSingletonRank() >= kQueen;
}

bool SixCardSingletonHonour()
{
    if (FC.L != 6) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != FC.LS && HandSuitLen(s) >= 4) return false;
    return HasSingleton() && FirstSingletonRank() >= kQueen;
}

bool AnySingletonQueenPlus()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 1 && HandRank(s, 1) >= kQueen) return true;
    return false;
}

bool AnySingletonNotAce()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 1 && HandRank(s, 1) != 13) return true;
    return false;
}

// Every suit stopped, or three with a doubleton above the Basic level.
bool StoppersForTwoNT()
{
    const bool basic = Prefs.Basic != 0;
    return ((basic || !HasDoubleton()) && FC.Stopped == 4) || (!basic && HasDoubleton() && FC.Stopped >= 3);
}

// ---- Notrump openings of strong balanced hands ----

void FiveNTOnTwentyNinePoints()
{
    if (FCActive() && IsConvOn("TwoWeakBidF") && Prefs.Advanced && HCP >= 29 && FC.LTC <= 4 && IsBalanced()) NTOpen('5');
}

void TwoNTWithFourQuickTricksAndFiveCardMinor()
{
    if (FCActive() && IsConvOn("TwoWeakBidF") && QuickTricks >= 4 && HCP >= 22 && FC.LTC >= 9 && IsShape(5, 3, 3, 2) &&
        LsMinor())
        NTOpen('2');
}

void FourNTBalanced()
{
    const i32 L = FC.L;
    if (FCActive() && FC.Stopped == 4 && IsBalanced() &&
        ((IsConvOn("T12_14") && L <= 4 && IsBetween(HCP, 24, 25)) || (IsConvOn("TwoWeakBidF") && L <= 4 && IsBetween(HCP, 27, 28)) ||
         (IsConvOn("TwoStrongBidF") && IsBetween(HCP, 28, 29))))
        NTOpen('4');
}

void ThreeNTBalanced()
{
    const i32 L = FC.L;
    if (FCActive() && FC.Stopped == 4 && IsBalanced() &&
        ((!Prefs.Advanced && IsConvOn("T12_14") && L <= 4 && HCP >= 21 && TotalPts <= 23) ||
         (IsConvOn("TwoWeakBidF") && L <= 4 && HCP >= 24 && TotalPts <= 26) ||
         (IsConvOn("TwoStrongBidF") && HCP >= 25 && TotalPts <= 27)))
        NTOpen('3');
}

// ---- 2NT and the strong twos of 4-3-3-3 hands: the first that fires ends
// them ----

void TwoNTBalancedOrFiveCardMinor(bool& Done)
{
    if (Done) return;
    const bool tsb = IsConvOn("TwoStrongBidF"), twb = IsConvOn("TwoWeakBidF"), benj = IsConvOn("BenjF");
    const bool t12 = IsConvOn("T12_14"), t15 = IsConvOn("T15_17"), t16 = IsConvOn("T16_18");
    const i32 L = FC.L;
    if (LevelNum(Auction.Contract.Level) < 3 && StoppersForTwoNT() &&
        ((IsBalanced() && (L <= 4 || (L == 5 && LsMinor()))) || (Is5422() && LsMinor())) &&
        ((tsb && IsBetween(HCP, 22, 24)) ||
         (twb && ((t12 && IsBetween(HCP, 20, 22) && !benj) || (t15 && !benj && IsBetween(HCP, 20, 21)) ||
                  ((t16 || benj) && IsBetween(HCP, 21, 22)))))) {
        NTOpen('2');
        Done = true;
    }
}

void TwoNTFlatOrWeakFiveFourTwoTwo(bool& Done)
{
    if (Done) return;
    const bool tsb = IsConvOn("TwoStrongBidF"), twb = IsConvOn("TwoWeakBidF"), benj = IsConvOn("BenjF");
    const bool t12 = IsConvOn("T12_14"), t15 = IsConvOn("T15_17"), t16 = IsConvOn("T16_18");
    if (LevelNum(Auction.Contract.Level) < 3 && StoppersForTwoNT() &&
        (Is4333() || IsShape(4, 4, 3, 2) || (Is5422() && LongSuitRank(2) < kJack)) &&
        ((IsFourthSeatOpening() && IsBetween(HCP, 19, 20)) || (t12 && IsBetween(HCP, 20, 22)) ||
         (tsb && IsBetween(HCP, 22, 24)) ||
         (twb && ((t15 && !benj && IsBetween(HCP, 20, 21)) || ((t16 || benj) && IsBetween(HCP, 21, 22)))))) {
        NTOpen('2');
        Done = true;
    }
}

void TwoNTInFourthSeat(bool& Done)
{
    if (Done) return;
    if (NoBidYet() && FC.Stopped == 4 && IsConvOn("TwoWeakBidF") && !HasVoid() && !HasSingleton() && TwoNTRange() &&
        IsFourthSeatOpening() && TotalPts <= 22 && (FC.LTC >= 7 || (TwoSuiterLongSuit() == '0' && IsNot5332()))) {
        NTOpen('2');
        Done = true;
    }
}

void StrongTwoOfFourThreeThreeThree(bool& Done)
{
    if (!Done) Done = TryStrongTwo(StrongTwoFourThreeThreeThreeOnTwentyTwo);
    if (!Done) Done = TryStrongTwo(StrongTwoFourThreeThreeThreeWithFiveQuickTricks);
}

void TwoNTWithThreeStoppers(bool& Done)
{
    if (Done) return;
    const bool tsb = IsConvOn("TwoStrongBidF"), twb = IsConvOn("TwoWeakBidF"), benj = IsConvOn("BenjF");
    const bool t15 = IsConvOn("T15_17"), t16 = IsConvOn("T16_18");
    if (LevelNum(Auction.Contract.Level) < 3 && FC.Stopped >= 3 && (IsShape(5, 3, 3, 2) || Is4333()) &&
        (LsMinor() || FC.L == 4) &&
        ((tsb && IsBetween(HCP, 22, 24)) ||
         (twb && ((t15 && !benj && (IsBetween(HCP, 20, 21) || (HCP == 22 && Is4333()))) ||
                  ((t16 || benj) && IsBetween(HCP, 21, 22)))))) {
        NTOpen('2');
        Done = true;
    }
}

void TwoNTBeforeAnyBid(bool& Done)
{
    if (Done) return;
    const bool tsb = IsConvOn("TwoStrongBidF"), twb = IsConvOn("TwoWeakBidF"), benj = IsConvOn("BenjF");
    const bool t12 = IsConvOn("T12_14"), t15 = IsConvOn("T15_17"), t16 = IsConvOn("T16_18");
    if (NobodyHasBid() &&
        (FC.Stopped == 4 || (FC.Stopped >= 3 && (IsThirdSeatAfterTwoPasses() || Prefs.Advanced))) && IsBalanced() &&
        ((tsb && IsBetween(HCP, 22, 24)) ||
         (twb && ((t12 && IsBetween(HCP, 20, 22) && !benj) ||
                  (t15 && !benj && (IsBetween(HCP, 20, 21) || (HCP == 22 && Is4333()))) ||
                  ((t16 || benj) && IsBetween(HCP, 21, 22)))))) {
        NTOpen('2');
        Done = true;
    }
}

void TwoNTFiveCardMinorWithShortMajors(bool& Done)
{
    if (Done) return;
    if (Prefs.Advanced && LevelNum(Auction.Contract.Level) < 3 && FC.Stopped == 4 && FC.L == 5 && LsMinor() &&
        Is5422() && SpadeLen == 2 && HeartLen == 2 && LongSuitRank(3) >= kJack && IsBetween(HCP, 19, 23)) {
        NTOpen('2');
        Done = true;
    }
}

// True when one of them opened.
bool TwoNTOpenings()
{
    bool Done = false;
    TwoNTBalancedOrFiveCardMinor(Done);
    TwoNTFlatOrWeakFiveFourTwoTwo(Done);
    TwoNTInFourthSeat(Done);
    StrongTwoOfFourThreeThreeThree(Done);
    TwoNTWithThreeStoppers(Done);
    TwoNTBeforeAnyBid(Done);
    TwoNTFiveCardMinorWithShortMajors(Done);
    return Done;
}

// ---- Big hands with a long suit ----

void PreemptWithoutAces()
{
    if (FCActive() && FC.LS != 0 && FC.Aces == 0 && HCP <= 15 && FC.LTC <= 6 &&
        (LsMinor() || (FirstCallLongSuitIsMajor() && IsThirdSeatAfterTwoPasses()))) {
        const WideChar second = SecondFiveCardSuit();
        if (second == '0' || second == 'c' || second == 'd') {
            DirectPreempt(FirstCallLongSuitIsMajor() ? '4' : '5');
        }
    }
}

void OneSpadeWithFiveSpadesAndFiveClubs()
{
    if (FCActive() && IsConvOn("TwoWeakBidF") && FC.LTC <= 6 && FC.TopEq == 's' && SpadeLen == 5 &&
        SecondFiveCardSuit() == 'c') {
        Auction.NewLevel = '1';
        FC.Strain = 's';
        FC.Decided = true;
    }
}

void FiveOfEightCardMajor()
{
    const i32 L = FC.L;
    if (FCActive() && !Prefs.Basic && FC.LTC <= 5 && FirstCallLongSuitIsMajor()) {
        const i32 second = LetterToSuit(SecondFiveCardSuit());
        if ((L == 8 && TwoSuiterLongSuit() != '0' && LongSuitRank(5) >= kNine && HandRank(second, 3) == kQueen) ||
            (L >= 8 && LongSuitRank(4) >= kNine && FC.Aces >= 3) || (L >= 9 && LongSuitRank(4) >= kNine && FC.Aces >= 2)) {
            Auction.NewLevel = '5';
            FC.Strain = FC.LSL;
            FC.Decided = true;
            SetSideCallFlag();
        }
    }
}

void StrongTwoWithoutVoid(bool& Done)
{
    if (!Done && IsConvOn("TwoWeakBidF")) Done = TryStrongTwo(StrongTwoGameHandWithoutVoid);
}

// One of a suit chosen by the singleton.
void OneOfSuitWithFourFourFourOne(bool& Done)
{
    if (Done) return;
    if (IsConvOn("TwoWeakBidF") && FC.LTC >= 5 && FC.LTC <= 6 && !IsNot4441()) {
        Auction.NewLevel = '1';
        FC.Strain = (SpadeLen == 1 || HeartLen == 1) ? 'd' : (ClubLen == 1 ? 'h' : 'c');
        FC.Decided = true;
        Done = true;
    }
}

void StrongTwoUnbalanced(bool& Done)
{
    if (!Done) Done = TryStrongTwo(StrongTwoUnbalancedGameHand);
}

void OneOfSevenCardSuitHeadedAKQ(bool& Done)
{
    if (Done) return;
    if (TotalPts >= 20 && FC.L >= 7 && LongSuitRank(3) == kQueen && SpadeLen <= 1 && HeartLen <= 1 && !HasSingletonKQJ() &&
        OtherFiveCardSuit() == 'b' && TwoSuiterLongSuit() == '0') {
        Auction.NewLevel = '1';
        FC.Strain = FC.LSL;
        FC.Decided = true;
        Done = true;
    }
}

void StrongTwoOfShapelyHand(bool& Done)
{
    constexpr bool (*kRules[])() = {
        StrongTwoEightCardSuitWithTwoShortSuits, StrongTwoSevenCardSuitWithThreeAces,
        StrongTwoSevenCardSuitWithVoid,          StrongTwoFiveFourWithVoid,
        StrongTwoSixCardSuitWithVoid,            StrongTwoSevenCardSuitWithTwoVoids,
        StrongTwoFiveFiveMajors,                 StrongTwoSixOrSevenCardMinor,
        StrongTwoFourFourFourOneWithSingletonAce, StrongTwoEightCardSuitWithShortnessAndControls,
        StrongTwoSixFourMajorWithVoid,           StrongTwoSixCardMinorWithoutShortness,
    };
    for (auto rule : kRules)
        if (!Done) Done = TryStrongTwo(rule);
}

// The first that fires ends them; when none does, a 4-3-3-3 hand takes its
// point back.
void StrongSuitOpenings()
{
    bool Done = false;
    StrongTwoWithoutVoid(Done);
    OneOfSuitWithFourFourFourOne(Done);
    StrongTwoUnbalanced(Done);
    OneOfSevenCardSuitHeadedAKQ(Done);
    StrongTwoOfShapelyHand(Done);
    if (!Done && Is4333()) TotalPts += 1;
}

// ---- Preempts and notrump openings of hands without a strong two ----

void PreemptLongMajor()
{
    if (!FCActive()) return;
    const i32 L = FC.L;
    const WideChar nb = NewBiddableSuit();
    const bool tp = ((PartnerIsPassedHand() || FC.OLS != ' ') && TotalPts <= 17) || HCP <= 10;
    if (FirstCallLongSuitIsMajor() && (L >= 8 || (L == 7 && !FC.Vul)) && tp && !HasTwoOutsideControls() && PassesSuitQualityTest() &&
        (FC.LTC <= 10 || (FC.LTC <= 12 && !FC.Vul)) && nb != 's' && nb != 'h') {
        DirectPreempt((LongSuitRank(2) == kKing || L >= 8) ? '4' : '3');
        FC.LongSuitF = true;
    }
}

void TwoNTFiveOrSixCardSuitWithTwoDoubletons()
{
    if (!FCActive()) return;
    const i32 L = FC.L;
    if (NoBidYet() && FC.Stopped == 4 && (L == 5 || L == 6) && IsConvOn("TwoWeakBidF") && TwoNTRange() && NoShortSuit() &&
        HasTwoDoubletons() && !IsFiveFour())
        NTOpen('2');
}

void TwoNTSixCardMinorWithFiveQuickTricks()
{
    if (!FCActive()) return;
    if (NoBidYet() && FC.Stopped >= 3 && FC.L == 6 && IsConvOn("TwoWeakBidF") && TwoNTRange() && NoShortSuit() &&
        HasTwoDoubletons() && LsMinor() && LongSuitRank(3) >= kJack && QuickTricks >= 5)
        NTOpen('2');
}

void OneNTWithFiveOrSixCardMinor()
{
    if (!FCActive()) return;
    if (IsConvOn("TwoWeakBidF") && ContractHasNoBidder() &&
        ((Is5422() && !(ClubLen >= 4 && DiamondLen >= 4)) || MinorSixThreeTwoTwo()) && CountStoppedSuits(false) >= 3 &&
        !IsConvOn("BenjF") && IsConvOn("T15_17") && IsBetween(HCP, 15, 17) && LsMinor() && LongSuitRank(3) < kQueen)
        NTOpen('1');
}

void NotrumpWithSingletonHonour()
{
    if (!FCActive()) return;
    if (IsConvOn("TwoWeakBidF") && (LevelNum(Auction.Contract.Level) <= 1 || ContractHasNoBidder()) &&
        (FiveFourSingletonHonour() || SixCardSingletonHonour() || !IsNot4441()) && AnySingletonQueenPlus() &&
        !IsConvOn("BenjF") && IsConvOn("T15_17") && (FC.Stopped == 4 || (FC.Stopped == 3 && AnySingletonNotAce())) &&
        (IsBetween(HCP, 15, 17) || IsBetween(HCP, 20, 21)) && (FC.LS == 0 || LsMinor() || (FirstCallLongSuitIsMajor() && LongSuitRank(1) >= kJack))) {
        NTOpen(IsBetween(HCP, 20, 21) ? '2' : '1');
        if (LevelNum(Auction.Contract.Level) > 0) RecordSideOvercaller();
    }
}

void TwoNTWithoutWeakDoubleton()
{
    if (!FCActive()) return;
    const i32 L = FC.L;
    if (NoBidYet() && FC.Stopped >= 3 && (L == 5 || L == 6) && IsConvOn("TwoWeakBidF") && TwoNTRange() && NoShortSuit() &&
        HasTwoDoubletons() && !HasWeakDoubleton() && !IsFiveFour())
        NTOpen('2');
}

void TwoNTFourThreeThreeThree()
{
    if (!FCActive()) return;
    const bool twb = IsConvOn("TwoWeakBidF");
    if (NoBidYet() && FC.Stopped >= 2 && Is4333() &&
        ((IsConvOn("T12_14") && IsBetween(HCP, 20, 22)) ||
         (IsConvOn("T15_17") && (IsBetween(HCP, 20, 21) || (HCP == 22 && !twb))) ||
         (IsConvOn("T16_18") && (IsBetween(HCP, 21, 22) || (HCP == 20 && !twb))))) {
        NTOpen('2');
    }
}

} // namespace

// A 4-3-3-3 hand counts one point more while the strong openings are tried.
void StrongOpeningsStage()
{
    if (Is4333()) TotalPts += 1;
    TryStrongTwo(StrongTwoByPointsOrBenjaminOneSuiter);
    OpenAcolStrongTwo();
    FiveNTOnTwentyNinePoints();
    TwoNTWithFourQuickTricksAndFiveCardMinor();
    TryStrongTwo(StrongTwoBalancedWithFourQuickTricks);
    TryStrongTwo(StrongTwoOnTwentyTwoWithStrongNotrump);
    TryStrongTwo(StrongTwoSixCardMajorWithShortness);
    FourNTBalanced();
    ThreeNTBalanced();
    const bool twoNTFired = FCActive() && TwoNTOpenings();
    if (!twoNTFired && Is4333()) TotalPts -= 1;
    // The second is tried only when the first does not hold.
    if (!OpenStrongTwoOnPointsOrLosers()) OpenStrongTwoOfSevenCardSuitWithThreeAces();
    PreemptWithoutAces();
    OneSpadeWithFiveSpadesAndFiveClubs();
    FiveOfEightCardMajor();
    if (FCActive()) StrongSuitOpenings();
    PreemptLongMajor();
    TwoNTFiveOrSixCardSuitWithTwoDoubletons();
    TwoNTSixCardMinorWithFiveQuickTricks();
    OneNTWithFiveOrSixCardMinor();
    NotrumpWithSingletonHonour();
    TwoNTWithoutWeakDoubleton();
    TwoNTFourThreeThreeThree();
}

} // namespace kestrix
