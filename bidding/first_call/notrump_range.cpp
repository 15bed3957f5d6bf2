// 1NT or one of a suit for a hand whose high-card points fall in the side's
// notrump range.
#include "bidding/common/opening_hand_tests.h"
#include "bidding/first_call/first_call_steps.h"
#include "bidding/common/notrump_hand_tests.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/prefs.h"
#include "bidding/common/reads.h"
#include "core/conventions.h"

namespace kestrix {

namespace {

void OpenOneNT()
{
    Auction.NewLevel = '1';
    FC.Strain = 't';
    FC.Decided = true;
    SetSideNTAuction();
}

bool Is5332() { return IsShape(5, 3, 3, 2); }
bool Is5422() { return IsShape(5, 4, 2, 2); }
bool OppFirstNoBidder() { return HasNoCall(FC.OppFirst); }
bool LsNoneOrMajor() { return FC.LS == 0 || IsMajorSuit(FC.LS); }
bool StrongRange(i32 lo15, i32 hi15, i32 lo16, i32 hi16)
{
    return (IsConvOn("T15_17") && IsBetween(HCP, lo15, hi15)) || (IsConvOn("T16_18") && IsBetween(HCP, lo16, hi16));
}
i32 FirstDoubletonTop()
{
    const i32 s = LetterToSuit(FirstDoubletonSuit());
    return s >= 1 ? HandRank(s, 1) : 0;
}

// ---- The shapes in the range: the first that fires ends them ----

void OneNTFiveCardMajorWithFewStoppers(bool& Done)
{
    if (Done) return;
    if (Prefs.Advanced && (SpadeLen == 5 || (HeartLen == 5 && SpadeLen <= 3)) && IsMajorSuit(FC.LS) && Is5332() &&
        FC.Stopped <= 3 && NoEnemyBid() && !IsConvOn("T12_14")) {
        OpenOneNT();
        Done = true;
    }
}

void OneOfSuitWithWeakDoubleton(bool& Done)
{
    if (Done) return;
    if (Prefs.Advanced && LsNoneOrMajor() && (Is5422() || Is5332()) && LongSuitRank(1) >= kQueen && LongSuitRank(2) >= kTen && NoEnemyBid() &&
        !IsThirdSeatAfterTwoPasses() && !IsFourthSeatOpening() && HasWeakDoubletonForNT() &&
        !(IsBalanced() && IsBetween(HCP, 12, 14) && IsConvOn("ACOLF"))) {
        ChooseOneLevelSuit();
        Done = true;
    }
}

void OneSpadeHeadedAKQ(bool& Done)
{
    if (Done) return;
    if (Prefs.Advanced && FC.OppFirst.Level != '2' && FC.L == 5 && FC.LS == 1 && LongSuitRank(1) == kAce && LongSuitRank(2) == kKing &&
        LongSuitRank(3) == kQueen && !HasWeakDoubletonForNT() && !IsThirdSeatAfterTwoPasses() && !IsFourthSeatOpening() &&
        FC.Stopped <= 3) {
        ChooseOneLevelSuit();
        Done = true;
    }
}

void OneOfSuitFiveFourTwoTwo(bool& Done)
{
    if (Done) return;
    if (LsNoneOrMajor() && Is5422() && NoEnemyBid()) {
        ChooseOneLevelSuit();
        Done = true;
    }
}

void OneNTFiveHeartsWithShortSpades(bool& Done)
{
    if (Done) return;
    if (SpadeLen <= 2 && HCP >= 16 && FC.LS == 2 && LongSuitRank(2) >= kJack && Is5332() && FC.Stopped <= 3 && NoEnemyBid() &&
        !IsConvOn("T12_14")) {
        OpenOneNT();
        Done = true;
    }
}

void OneNTFiveThreeThreeTwoWithStoppers(bool& Done)
{
    if (Done) return;
    if (Is5332() && LsNoneOrMajor() && (Prefs.Advanced || LongSuitRank(2) < kJack) && FC.Stopped >= 3 && OppFirstNoBidder()) {
        OpenOneNT();
        Done = true;
    }
}

void OneOfSuitFiveThreeThreeTwo(bool& Done)
{
    if (Done) return;
    if (LsNoneOrMajor() && Is5332() && FC.Stopped <= 3 && NoEnemyBid() && !IsConvOn("T12_14")) {
        ChooseOneLevelSuit();
        Done = true;
    }
}

// The closing stage passes.
void NoCallOverTwoLevelEnemyBid(bool& Done)
{
    if (Done) return;
    if (FC.Stopped >= 3 && FC.OppFirst.Level == '2' && (IsBalanced() || Is5422())) {
        PassChosenF = true;
        Done = true;
    }
}

void OneNTWithMajorStopper(bool& Done)
{
    if (Done) return;
    if ((IsShape(4, 3, 3, 3) || IsShape(4, 4, 3, 2)) && HasMajorStopper()) {
        OpenOneNT();
        Done = true;
    }
}

void OneNTWithFiveCardMinor(bool& Done)
{
    if (Done) return;
    const WideChar second = SecondSuitChar();
    if (IsMinorSuit(FC.LS) &&
        ((Is5332() && LongSuitRank(4) < kTen) || (Is5422() && (second == 'c' || second == 'd') && !HasWeakDoubletonForNT())) &&
        StrongRange(15, 17, 16, 18) && LongSuitRank(4) != kJack) {
        OpenOneNT();
        Done = true;
    }
}

void OneNTSixDiamondsHeadedAKQ(bool& Done)
{
    if (Done) return;
    if (Prefs.Advanced && FC.LS == 4 && OppFirstNoBidder() && FC.L == 6 && HasWeakDoubletonForNT() && LongSuitRank(1) == kAce &&
        LongSuitRank(2) == kKing && LongSuitRank(3) == kQueen && LongSuitRank(4) <= kTen && StrongRange(17, 17, 18, 18) && SecondSuitChar() == 'b') {
        OpenOneNT();
        Done = true;
    }
}

void OneNTSixCardMinorOrFourFourFourOne(bool& Done)
{
    if (Done) return;
    if (Prefs.Advanced && OppFirstNoBidder() &&
        ((FC.L == 6 && IsMinorSuit(FC.LS) && LongSuitRank(2) >= kQueen && !HasSingleton()) || !IsNot4441()) &&
        !HasWeakDoubletonForNT() && StrongRange(17, 17, 18, 18) && SecondSuitChar() == 'b' && !HasVoid() &&
        CountStoppedSuits(true) == 4) {
        OpenOneNT();
        Done = true;
    }
}

void OneNTFourFourThreeTwo(bool& Done)
{
    if (Done) return;
    if (OppFirstNoBidder() && IsBalanced() && FC.LS == 0) {
        OpenOneNT();
        Done = true;
    }
}

void OneNTFiveDiamondsFourHearts(bool& Done)
{
    if (Done) return;
    if (Prefs.Advanced && OppFirstNoBidder() && DiamondLen == 5 && HeartLen == 4 && ClubLen == 3 && SpadeLen == 1 &&
        HandRank(1, 1) >= kQueen && StrongRange(15, 17, 16, 18)) {
        OpenOneNT();
        Done = true;
    }
}

// With two quick tricks under Acol: one of a suit by the singleton of a
// 4-4-4-1, four of a long major in fourth seat, 1NT of the minors or in the
// weak range, else one of a suit, raised with a seven-card suit in third seat.
void AcolOpeningWithTwoQuickTricks(bool& Done)
{
    if (Done) return;
    if (!(QuickTricks >= 2 && IsConvOn("ACOLF"))) return;
    Done = true;
    if (!IsNot4441()) {
        Auction.NewLevel = '1';
        FC.Strain = (SpadeLen == 1 || HeartLen == 1) ? 'd' : (ClubLen == 1 ? 'h' : 'c');
        FC.Decided = true;
        return;
    }
    const i32 L = FC.L;
    if (IsFourthSeatOpening() && L >= 7 && IsMajorSuit(FC.LS) && L + LongSuitQuality() >= 10 && HCP <= 15) {
        Auction.NewLevel = '4';
        FC.Strain = FC.LSL;
        FC.Decided = true;
        return;
    }
    if (Prefs.Advanced && StrongRange(16, 17, 17, 18) && IsFiveFour() && IsMinorSuit(FC.LS) && ClubLen >= 4 &&
        DiamondLen >= 4 && SpadeLen == 2 && HeartLen == 2 && HandRank(1, 1) >= kKing && HandRank(2, 1) >= kKing &&
        HandRank(3, 2) <= kTen && HandRank(4, 2) <= kTen) {
        OpenOneNT();
        return;
    }
    if (!IsFourthSeatOpening() && IsConvOn("T12_14") && IsBetween(HCP, 12, 14) && IsBalanced()) {
        OpenOneNT();
        return;
    }
    ChooseOneLevelSuit();
    if (FC.Decided && L == 7 && L + LongSuitQuality() >= 11 && IsThirdSeatAfterTwoPasses() && FC.Aces == 2 &&
        HasSingleton() && HasWeakDoubletonInUnbidSuit())
        Auction.NewLevel = (FC.Strain == 'c' || FC.Strain == 'd') ? '5' : '4';
}

void OneNTBalancedFiveCardMinor(bool& Done)
{
    if (Done) return;
    if (OppFirstNoBidder() && IsMinorSuit(FC.LS) && FC.L == 5 && IsBalanced() && HeartLen <= 3 && SpadeLen <= 3 &&
        StrongRange(16, 17, 17, 18)) {
        OpenOneNT();
        Done = true;
    }
}

void OneNTFiveDiamondsWithShortMajors(bool& Done)
{
    if (Done) return;
    if (FC.LS == 4 && SpadeLen <= 2 && HeartLen <= 2 && OppFirstNoBidder() && Is5422() && !HasWeakDoubletonForNT() &&
        LongSuitRank(1) < kQueen && StrongRange(16, 17, 17, 18) && AdjPts <= 19 && CountStoppedSuits(true) == 4) {
        OpenOneNT();
        Done = true;
    }
}

void RangeChain()
{
    bool Done = false;
    OneNTFiveCardMajorWithFewStoppers(Done);
    OneOfSuitWithWeakDoubleton(Done);
    OneSpadeHeadedAKQ(Done);
    OneOfSuitFiveFourTwoTwo(Done);
    OneNTFiveHeartsWithShortSpades(Done);
    OneNTFiveThreeThreeTwoWithStoppers(Done);
    OneOfSuitFiveThreeThreeTwo(Done);
    NoCallOverTwoLevelEnemyBid(Done);
    OneNTWithMajorStopper(Done);
    OneNTWithFiveCardMinor(Done);
    OneNTSixDiamondsHeadedAKQ(Done);
    OneNTSixCardMinorOrFourFourFourOne(Done);
    OneNTFourFourThreeTwo(Done);
    OneNTFiveDiamondsFourHearts(Done);
    AcolOpeningWithTwoQuickTricks(Done);
    OneNTBalancedFiveCardMinor(Done);
    OneNTFiveDiamondsWithShortMajors(Done);
}

// ---- The first tests of the range ----

void OneNTWithFiveCardMinorAndOutsideHonours()
{
    if (!FCActive()) return;
    if (!Prefs.Basic && FC.OppFirst.Level != '2' && IsMinorSuit(FC.LS) && HCP >= 15 && TotalPts <= 16 &&
        (Is5422() || Is5332()) && HonoursOutsideLongSuits() && NoEnemyBid() && (SpadeLen < 4 || HandRank(1, 1) < kJack))
        OpenOneNT();
}

void OneSpadeFiveThreeThreeTwoHeadedAK()
{
    if (FCActive() && OppFirstNoBidder() && FC.LS == 1 && Is5332() && LongSuitRank(1) == kAce && LongSuitRank(2) == kKing &&
        (LongSuitRank(3) >= kJack || LongSuitRank(4) >= kNine) && FirstDoubletonTop() >= kKing && StrongRange(17, 17, 18, 18))
        OpenOneSpade();
}

void OneNTFiveCardMajorWithHonourDoubleton()
{
    if (FCActive() && FC.OppFirst.Level != '2' && IsMajorSuit(FC.LS) && Is5332() && NoEnemyBid() &&
        FirstDoubletonTop() >= kQueen && StrongRange(15, 17, 16, 18))
        OpenOneNT();
}

} // namespace

// A 4-3-3-3 hand gives back the point the strong openings lent it.
void OneNotrumpByRange()
{
    const bool runs = FCActive() && InNTRange() && LevelNum(Auction.Contract.Level) < 3 &&
                      Auction.Contract.Strain != 't';
    if (runs) {
        OneNTWithFiveCardMinorAndOutsideHonours();
        OneSpadeFiveThreeThreeTwoHeadedAK();
        OneNTFiveCardMajorWithHonourDoubleton();
        if (FCActive()) RangeChain();
    }
    if (!FC.Left && IsShape(4, 3, 3, 3)) TotalPts -= 1;
}

} // namespace kestrix
