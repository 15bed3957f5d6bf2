// Openings of strong hands: strong twos, 2NT to 5NT by the side's notrump
// range and two-bid system, four- and five-level openings of long suits and
// a few one-level openings of powerful hands.
#include "bidding/dispatch/first_call.h"
#include "bidding/dispatch/first_call_steps.h"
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

namespace kestrix {

namespace {


void NTOpen(WideChar level)
{
    Auction.NewLevel = level;
    FC.Strain = 't';
    FC.Decided = true;
    SetSideNTAuction();
}

bool Between(i32 v, i32 lo, i32 hi) { return v >= lo && v <= hi; }

// The three 2NT ranges by the side's notrump range.
bool TwoNTRange()
{
    return (Conv("T12_14") && Between(HCP, 20, 22)) || (Conv("T15_17") && Between(HCP, 20, 21)) ||
           (Conv("T16_18") && Between(HCP, 21, 22));
}

bool Is4333() { return IsShape(4, 3, 3, 3); }
bool Is5422() { return IsShape(5, 4, 2, 2); }
i32 R(i32 slot) { return SuitRank(FC.LS, slot); }
bool LsMinor() { return IsMinorSuit(FC.LS); }
bool LsMajor() { return IsMajorSuit(FC.LS); }

bool MinorSixThreeTwoTwo() { return LsMinor() && FC.L == 6 && HasTwoDoubletons(); }

i32 FirstSingletonRank()
{
    const i32 s = LetterToSuit(SuitOfLength(1));
    return s >= 1 ? SuitRank(s, 1) : 0;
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
        if (HandSuitLen(s) == 1 && SuitRank(s, 1) >= kQueen) return true;
    return false;
}

bool AnySingletonNotAce()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 1 && SuitRank(s, 1) != 13) return true;
    return false;
}

bool STest()
{
    const bool basic = Prefs.Basic != 0;
    return ((basic || !HasDoubleton()) && FC.Stopped == 4) || (!basic && HasDoubleton() && FC.Stopped >= 3);
}

// Rules 6.8 to 6.15: true when one fired (the chain ends).
bool TwoNTChain()
{
    const bool tsb = Conv("TwoStrongBidF"), twb = Conv("TwoWeakBidF"), benj = Conv("BenjF");
    const bool t12 = Conv("T12_14"), t15 = Conv("T15_17"), t16 = Conv("T16_18");
    const bool below3 = LevelNum(Auction.Contract.Level) < 3;
    const i32 L = FC.L;
    // 6.8
    if (below3 && STest() && ((IsBalanced() && (L <= 4 || (L == 5 && LsMinor()))) || (Is5422() && LsMinor())) &&
        ((tsb && Between(HCP, 22, 24)) ||
         (twb && ((t12 && Between(HCP, 20, 22) && !benj) || (t15 && !benj && Between(HCP, 20, 21)) ||
                  ((t16 || benj) && Between(HCP, 21, 22)))))) {
        NTOpen('2');
        return true;
    }
    // 6.9
    if (below3 && STest() && (Is4333() || IsShape(4, 4, 3, 2) || (Is5422() && R(2) < kJack)) &&
        ((IsFourthSeatOpening() && Between(HCP, 19, 20)) || (t12 && Between(HCP, 20, 22)) ||
         (tsb && Between(HCP, 22, 24)) ||
         (twb && ((t15 && !benj && Between(HCP, 20, 21)) || ((t16 || benj) && Between(HCP, 21, 22)))))) {
        NTOpen('2');
        return true;
    }
    // 6.10
    if (NoBidYet() && FC.Stopped == 4 && twb && !HasVoid() && !HasSingleton() && TwoNTRange() &&
        IsFourthSeatOpening() && TotalPts <= 22 && (FC.LTC >= 7 || (TwoSuiterLongSuit() == '0' && IsNot5332()))) {
        NTOpen('2');
        return true;
    }
    // 6.11, 6.12
    if (TryStrongTwo(5)) return true;
    if (TryStrongTwo(6)) return true;
    // 6.13
    if (below3 && FC.Stopped >= 3 && (IsShape(5, 3, 3, 2) || Is4333()) && (LsMinor() || L == 4) &&
        ((tsb && Between(HCP, 22, 24)) ||
         (twb && ((t15 && !benj && (Between(HCP, 20, 21) || (HCP == 22 && Is4333()))) ||
                  ((t16 || benj) && Between(HCP, 21, 22)))))) {
        NTOpen('2');
        return true;
    }
    // 6.14
    if (NobodyHasBid() &&
        (FC.Stopped == 4 || (FC.Stopped >= 3 && (IsThirdSeatAfterTwoPasses() || Prefs.Advanced))) && IsBalanced() &&
        ((tsb && Between(HCP, 22, 24)) ||
         (twb && ((t12 && Between(HCP, 20, 22) && !benj) ||
                  (t15 && !benj && (Between(HCP, 20, 21) || (HCP == 22 && Is4333()))) ||
                  ((t16 || benj) && Between(HCP, 21, 22)))))) {
        NTOpen('2');
        return true;
    }
    // 6.15
    if (Prefs.Advanced && below3 && FC.Stopped == 4 && L == 5 && LsMinor() && Is5422() && SpadeLen == 2 &&
        HeartLen == 2 && R(3) >= kJack && Between(HCP, 19, 23)) {
        NTOpen('2');
        return true;
    }
    return false;
}

// Rules 6.21 to 6.36.
void StrongSuitChain()
{
    if (Conv("TwoWeakBidF") && TryStrongTwo(7)) return;
    if (!FCActive()) return;
    if (Conv("TwoWeakBidF") && FC.LTC >= 5 && FC.LTC <= 6 && !IsNot4441()) {
        Auction.NewLevel = '1';
        FC.Strain = (SpadeLen == 1 || HeartLen == 1) ? 'd' : (ClubLen == 1 ? 'h' : 'c');
        FC.Decided = true;
        return;
    }
    if (TryStrongTwo(8)) return;
    if (TotalPts >= 20 && FC.L >= 7 && R(3) == kQueen && SpadeLen <= 1 && HeartLen <= 1 && !HasSingletonKQJ() &&
        OtherFiveCardSuit() == 'b' && TwoSuiterLongSuit() == '0') {
        Auction.NewLevel = '1';
        FC.Strain = FC.LSL;
        FC.Decided = true;
        return;
    }
    for (int n = 9; n <= 20; ++n)
        if (TryStrongTwo(n)) return;
    if (Is4333()) TotalPts += 1;
}

} // namespace

void StrongOpeningsStage()
{
    if (Is4333()) TotalPts += 1;
    const bool twb = Conv("TwoWeakBidF"), tsb = Conv("TwoStrongBidF");
    const i32 L = FC.L;

    TryStrongTwo(1);
    AcolStrongTwoRule();
    if (FCActive() && twb && Prefs.Advanced && HCP >= 29 && FC.LTC <= 4 && IsBalanced()) NTOpen('5');
    if (FCActive() && twb && QuickTricks >= 4 && HCP >= 22 && FC.LTC >= 9 && IsShape(5, 3, 3, 2) && LsMinor())
        NTOpen('2');
    for (int n = 2; n <= 4; ++n) TryStrongTwo(n);
    if (FCActive() && FC.Stopped == 4 && IsBalanced() &&
        ((Conv("T12_14") && L <= 4 && Between(HCP, 24, 25)) || (twb && L <= 4 && Between(HCP, 27, 28)) ||
         (tsb && Between(HCP, 28, 29))))
        NTOpen('4');
    if (FCActive() && FC.Stopped == 4 && IsBalanced() &&
        ((!Prefs.Advanced && Conv("T12_14") && L <= 4 && HCP >= 21 && TotalPts <= 23) ||
         (twb && L <= 4 && HCP >= 24 && TotalPts <= 26) || (tsb && HCP >= 25 && TotalPts <= 27)))
        NTOpen('3');

    const bool twoNTFired = FCActive() && TwoNTChain();
    if (!twoNTFired && Is4333()) TotalPts -= 1;

    if (!StrongTwoRuleT(1)) StrongTwoRuleT(2);

    // 6.18
    if (FCActive() && FC.LS != 0 && FC.Aces == 0 && HCP <= 15 && FC.LTC <= 6 &&
        (LsMinor() || (LsMajor() && IsThirdSeatAfterTwoPasses()))) {
        const WideChar second = SecondFiveCardSuit();
        if (second == '0' || second == 'c' || second == 'd') {
            DirectPreempt(LsMajor() ? '4' : '5');
        }
    }
    // 6.19
    if (FCActive() && twb && FC.LTC <= 6 && FC.TopEq == 's' && SpadeLen == 5 && SecondFiveCardSuit() == 'c') {
        Auction.NewLevel = '1';
        FC.Strain = 's';
        FC.Decided = true;
    }
    // 6.20
    if (FCActive() && !Prefs.Basic && FC.LTC <= 5 && LsMajor()) {
        const i32 second = LetterToSuit(SecondFiveCardSuit());
        if ((L == 8 && TwoSuiterLongSuit() != '0' && R(5) >= kNine && SuitRank(second, 3) == kQueen) ||
            (L >= 8 && R(4) >= kNine && FC.Aces >= 3) || (L >= 9 && R(4) >= kNine && FC.Aces >= 2)) {
            Auction.NewLevel = '5';
            FC.Strain = FC.LSL;
            FC.Decided = true;
            SetSideCallFlag();
        }
    }
    if (FCActive()) StrongSuitChain();

    if (!FCActive()) return;
    // 6.37
    {
        const WideChar nb = NewBiddableSuit();
        const bool tp = ((PartnerIsPassedHand() || FC.OLS != ' ') && TotalPts <= 17) || HCP <= 10;
        if (LsMajor() && (L >= 8 || (L == 7 && !FC.Vul)) && tp && !HasTwoOutsideControls() &&
            PassesSuitQualityTest() && (FC.LTC <= 10 || (FC.LTC <= 12 && !FC.Vul)) && nb != 's' && nb != 'h') {
            DirectPreempt((R(2) == kKing || L >= 8) ? '4' : '3');
            FC.LongSuitF = true;
            return;
        }
    }
    const bool noShort = !HasSingleton() && !HasVoid();
    // 6.38
    if (NoBidYet() && FC.Stopped == 4 && (L == 5 || L == 6) && twb && TwoNTRange() && noShort && HasTwoDoubletons() &&
        !IsFiveFour()) {
        NTOpen('2');
        return;
    }
    // 6.39
    if (NoBidYet() && FC.Stopped >= 3 && L == 6 && twb && TwoNTRange() && noShort && HasTwoDoubletons() && LsMinor() &&
        R(3) >= kJack && QuickTricks >= 5) {
        NTOpen('2');
        return;
    }
    const bool benj = Conv("BenjF"), t15 = Conv("T15_17");
    // 6.40
    if (twb && ContractHasNoBidder() &&
        ((Is5422() && !(ClubLen >= 4 && DiamondLen >= 4)) || MinorSixThreeTwoTwo()) && CountStoppedSuits(false) >= 3 &&
        !benj && t15 && Between(HCP, 15, 17) && LsMinor() && R(3) < kQueen) {
        NTOpen('1');
        return;
    }
    // 6.41
    if (twb && (LevelNum(Auction.Contract.Level) <= 1 || ContractHasNoBidder()) &&
        (FiveFourSingletonHonour() || SixCardSingletonHonour() || !IsNot4441()) && AnySingletonQueenPlus() && !benj &&
        t15 && (FC.Stopped == 4 || (FC.Stopped == 3 && AnySingletonNotAce())) &&
        (Between(HCP, 15, 17) || Between(HCP, 20, 21)) && (FC.LS == 0 || LsMinor() || (LsMajor() && R(1) >= kJack))) {
        NTOpen(Between(HCP, 20, 21) ? '2' : '1');
        if (LevelNum(Auction.Contract.Level) > 0) RecordSideOvercaller();
        return;
    }
    // 6.42
    if (NoBidYet() && FC.Stopped >= 3 && (L == 5 || L == 6) && twb && TwoNTRange() && noShort && HasTwoDoubletons() &&
        !HasWeakDoubleton() && !IsFiveFour()) {
        NTOpen('2');
        return;
    }
    // 6.43
    if (NoBidYet() && FC.Stopped >= 2 && Is4333() &&
        ((Conv("T12_14") && Between(HCP, 20, 22)) || (t15 && (Between(HCP, 20, 21) || (HCP == 22 && !twb))) ||
         (Conv("T16_18") && (Between(HCP, 21, 22) || (HCP == 20 && !twb))))) {
        NTOpen('2');
    }
}

} // namespace kestrix
