// 1NT or one of a suit for a hand whose high-card points fall in the side's
// notrump range.
#include "bidding/competitive/opening_hand_tests.h"
#include "bidding/dispatch/first_call_steps.h"
#include "bidding/notrump/notrump_hand_tests.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/prefs.h"

namespace kestrix {

namespace {


void OpenOneNT()
{
    Auction.NewLevel = '1';
    FC.Strain = 't';
    FC.Decided = true;
    SetSideNTAuction();
}

bool Between(i32 v, i32 lo, i32 hi) { return v >= lo && v <= hi; }
i32 R(i32 slot) { return SuitRank(FC.LS, slot); }
bool Is5332() { return IsShape(5, 3, 3, 2); }
bool Is5422() { return IsShape(5, 4, 2, 2); }
bool OppFirstNoBidder() { return HasNoCall(FC.OppFirst); }
bool LsNoneOrMajor() { return FC.LS == 0 || IsMajorSuit(FC.LS); }
bool StrongRange(i32 lo15, i32 hi15, i32 lo16, i32 hi16)
{
    return (Conv("T15_17") && Between(HCP, lo15, hi15)) || (Conv("T16_18") && Between(HCP, lo16, hi16));
}
i32 FirstDoubletonTop()
{
    const i32 s = LetterToSuit(FirstDoubletonSuit());
    return s >= 1 ? SuitRank(s, 1) : 0;
}

// Rule 7.18's steps; false when its entry test fails.
bool AcolQuickTrickRule()
{
    if (!(QuickTricks >= 2 && Conv("ACOLF"))) return false;
    if (!IsNot4441()) {
        Auction.NewLevel = '1';
        FC.Strain = (SpadeLen == 1 || HeartLen == 1) ? 'd' : (ClubLen == 1 ? 'h' : 'c');
        FC.Decided = true;
        return true;
    }
    const i32 L = FC.L;
    if (IsFourthSeatOpening() && L >= 7 && IsMajorSuit(FC.LS) && L + LongSuitQuality() >= 10 && HCP <= 15) {
        Auction.NewLevel = '4';
        FC.Strain = FC.LSL;
        FC.Decided = true;
        return true;
    }
    if (Prefs.Advanced && StrongRange(16, 17, 17, 18) && IsFiveFour() && IsMinorSuit(FC.LS) && ClubLen >= 4 &&
        DiamondLen >= 4 && SpadeLen == 2 && HeartLen == 2 && SuitRank(1, 1) >= kKing && SuitRank(2, 1) >= kKing &&
        SuitRank(3, 2) <= kTen && SuitRank(4, 2) <= kTen) {
        OpenOneNT();
        return true;
    }
    if (!IsFourthSeatOpening() && Conv("T12_14") && Between(HCP, 12, 14) && IsBalanced()) {
        OpenOneNT();
        return true;
    }
    ChooseOneLevelSuit();
    if (FC.Decided && L == 7 && L + LongSuitQuality() >= 11 && IsThirdSeatAfterTwoPasses() && FC.Aces == 2 &&
        HasSingleton() && HasWeakDoubletonInUnbidSuit())
        Auction.NewLevel = (FC.Strain == 'c' || FC.Strain == 'd') ? '5' : '4';
    return true;
}

// Rules 7.4 to 7.20, the first that fires ending the chain.
void RangeChain()
{
    const bool adv = Prefs.Advanced != 0;
    const bool t12 = Conv("T12_14");
    const i32 L = FC.L, LS = FC.LS;
    const i32 st = FC.Stopped;
    const bool noEnemy = NoEnemyBid();
    const bool third = IsThirdSeatAfterTwoPasses(), fourth = IsFourthSeatOpening();

    if (adv && (SpadeLen == 5 || (HeartLen == 5 && SpadeLen <= 3)) && IsMajorSuit(LS) && Is5332() && st <= 3 &&
        noEnemy && !t12) {
        OpenOneNT();
        return;
    }
    if (adv && LsNoneOrMajor() && (Is5422() || Is5332()) && R(1) >= kQueen && R(2) >= kTen && noEnemy && !third &&
        !fourth && HasWeakDoubletonForNT() && !(IsBalanced() && Between(HCP, 12, 14) && Conv("ACOLF"))) {
        ChooseOneLevelSuit();
        return;
    }
    if (adv && FC.OppFirst.Level != '2' && L == 5 && LS == 1 && R(1) == kAce && R(2) == kKing && R(3) == kQueen &&
        !HasWeakDoubletonForNT() && !third && !fourth && st <= 3) {
        ChooseOneLevelSuit();
        return;
    }
    if (LsNoneOrMajor() && Is5422() && noEnemy) {
        ChooseOneLevelSuit();
        return;
    }
    if (SpadeLen <= 2 && HCP >= 16 && LS == 2 && R(2) >= kJack && Is5332() && st <= 3 && noEnemy && !t12) {
        OpenOneNT();
        return;
    }
    if (Is5332() && LsNoneOrMajor() && (adv || R(2) < kJack) && st >= 3 && OppFirstNoBidder()) {
        OpenOneNT();
        return;
    }
    if (LsNoneOrMajor() && Is5332() && st <= 3 && noEnemy && !t12) {
        ChooseOneLevelSuit();
        return;
    }
    if (st >= 3 && FC.OppFirst.Level == '2' && (IsBalanced() || Is5422())) {
        PassChosenF = true;
        return;
    }
    if ((IsShape(4, 3, 3, 3) || IsShape(4, 4, 3, 2)) && HasMajorStopper()) {
        OpenOneNT();
        return;
    }
    {
        const WideChar second = SecondSuitChar();
        if (IsMinorSuit(LS) &&
            ((Is5332() && R(4) < kTen) ||
             (Is5422() && (second == 'c' || second == 'd') && !HasWeakDoubletonForNT())) &&
            StrongRange(15, 17, 16, 18) && R(4) != kJack) {
            OpenOneNT();
            return;
        }
    }
    if (adv && LS == 4 && OppFirstNoBidder() && L == 6 && HasWeakDoubletonForNT() && R(1) == kAce && R(2) == kKing &&
        R(3) == kQueen && R(4) <= kTen && StrongRange(17, 17, 18, 18) && SecondSuitChar() == 'b') {
        OpenOneNT();
        return;
    }
    if (adv && OppFirstNoBidder() &&
        ((L == 6 && IsMinorSuit(LS) && R(2) >= kQueen && !HasSingleton()) || !IsNot4441()) &&
        !HasWeakDoubletonForNT() && StrongRange(17, 17, 18, 18) && SecondSuitChar() == 'b' && !HasVoid() &&
        CountStoppedSuits(true) == 4) {
        OpenOneNT();
        return;
    }
    if (OppFirstNoBidder() && IsBalanced() && LS == 0) {
        OpenOneNT();
        return;
    }
    if (adv && OppFirstNoBidder() && DiamondLen == 5 && HeartLen == 4 && ClubLen == 3 && SpadeLen == 1 &&
        SuitRank(1, 1) >= kQueen && StrongRange(15, 17, 16, 18)) {
        OpenOneNT();
        return;
    }
    if (AcolQuickTrickRule()) return;
    if (OppFirstNoBidder() && IsMinorSuit(LS) && L == 5 && IsBalanced() && HeartLen <= 3 && SpadeLen <= 3 &&
        StrongRange(16, 17, 17, 18)) {
        OpenOneNT();
        return;
    }
    if (LS == 4 && SpadeLen <= 2 && HeartLen <= 2 && OppFirstNoBidder() && Is5422() && !HasWeakDoubletonForNT() &&
        R(1) < kQueen && StrongRange(16, 17, 17, 18) && AdjPts <= 19 && CountStoppedSuits(true) == 4) {
        OpenOneNT();
    }
}

} // namespace

void OneNotrumpByRange()
{
    const bool runs = FCActive() && InNTRange() && LevelNum(Auction.Contract.Level) < 3 &&
                      Auction.Contract.Strain != 't';
    if (runs) {
        const i32 LS = FC.LS;
        // 7.1
        if (!Prefs.Basic && FC.OppFirst.Level != '2' && IsMinorSuit(LS) && HCP >= 15 && TotalPts <= 16 &&
            (Is5422() || Is5332()) && HonoursOutsideLongSuits() && NoEnemyBid() &&
            (SpadeLen < 4 || SuitRank(1, 1) < kJack))
            OpenOneNT();
        // 7.2
        if (FCActive() && OppFirstNoBidder() && LS == 1 && Is5332() && R(1) == kAce && R(2) == kKing &&
            (R(3) >= kJack || R(4) >= kNine) && FirstDoubletonTop() >= kKing && StrongRange(17, 17, 18, 18))
            OpenOneSpade();
        // 7.3
        if (FCActive() && FC.OppFirst.Level != '2' && IsMajorSuit(LS) && Is5332() && NoEnemyBid() &&
            FirstDoubletonTop() >= kQueen && StrongRange(15, 17, 16, 18))
            OpenOneNT();
        if (FCActive()) RangeChain();
    }
    if (!FC.Left && IsShape(4, 3, 3, 3)) TotalPts -= 1;
}

} // namespace kestrix
