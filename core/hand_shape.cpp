#include "core/hand_shape.h"

#include "core/first_bid_tests.h"
#include "core/evaluation.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/conventions.h"
#include "core/prefs.h"

namespace kestrix {

namespace {


i32 CountSlots(i32 suit)
{
    if (suit < 1 || suit > 4) return 0;
    i32 n = 0;
    while (n < 13 && BidHand[suit][n + 1].Rank != 0) ++n;
    return n;
}

// How many suits have exactly `len` cards.
int SuitsOfLength(i32 len)
{
    int n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == len) ++n;
    return n;
}

bool ShapeIs(int a, int b, int c, int d)
{
    int want[14] = {};
    ++want[a]; ++want[b]; ++want[c]; ++want[d];
    for (i32 len = 0; len <= 13; ++len)
        if (SuitsOfLength(len) != want[len]) return false;
    return true;
}

// The first suit (S, H, C, D) of length 1, 0 when none.
i32 FirstSingletonNum()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 1) return s;
    return 0;
}

i32 SuitOf(WideChar strain) { return LetterToSuit(strain); }

} // namespace

bool HasVoid() { return SuitsOfLength(0) > 0; }
bool HasSingleton() { return SuitsOfLength(1) > 0; }
bool HasTwoDoubletons() { return SuitsOfLength(2) >= 2; }
bool TwoOrMoreVoids() { return SuitsOfLength(0) >= 2; }
bool TwoOrMoreSingletons() { return SuitsOfLength(1) >= 2; }
bool IsNot5332() { return !ShapeIs(5, 3, 3, 2); }
bool IsNot4333() { return !ShapeIs(4, 3, 3, 3); }
bool IsNot4432() { return !ShapeIs(4, 4, 3, 2); }
bool IsBalanced() { return !IsNot5332() || !IsNot4333() || !IsNot4432(); }

bool IsFiveFour()
{
    return TopOfEqualLongSuits() == '0' && TwoSuiterLongSuit() == '0' && SuitsOfLength(5) > 0 &&
           SuitsOfLength(4) > 0;
}

bool IsNot5422()
{
    return !(TopOfEqualLongSuits() == '0' && TwoSuiterLongSuit() == '0' && SuitsOfLength(5) > 0 &&
             HasTwoDoubletons());
}

bool IsFiveFourThreeOneHonourSingleton()
{
    if (!IsFiveFour() || !HasSingleton()) return false;
    return HandRank(FirstSingletonNum(), 1) >= kQueen;
}

bool IsSixThreeThreeOneHonourSingleton()
{
    if (LongestSuitLen() != 6) return false;
    const i32 ls = LongestSuit();
    for (i32 s = 1; s <= 4; ++s)
        if (s != ls && HandSuitLen(s) >= 4) return false;
    return HasSingleton() && HandRank(FirstSingletonNum(), 1) >= kQueen;
}

bool IsSixMinorTwoDoubletons()
{
    const i32 ls = LongestSuit();
    return (ls == 3 || ls == 4) && LongestSuitLen() == 6 && HasTwoDoubletons();
}

bool IsSevenTwoTwoTwo() { return LongestSuitLen() == 7 && HasTwoDoubletons(); }

bool IsSixFour() { return SuitsOfLength(6) > 0 && SuitsOfLength(4) > 0; }

bool HasStrongLongSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        const i32 r1 = HandRank(s, 1), r2 = HandRank(s, 2), r3 = HandRank(s, 3);
        if (r1 == kAce && r2 == kKing && r3 >= kJack && HandRank(s, 5) != 0) return true;
        if (r1 == kKing && r2 == kQueen && r3 == kJack && HandRank(s, 6) != 0) return true;
    }
    return false;
}

bool HasThinDoubleton(i32 excluded)
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == excluded || HandSuitLen(s) != 2) continue;
        const i32 r1 = HandRank(s, 1), r2 = HandRank(s, 2);
        if ((r1 == kAce || r1 == kKing) && r2 <= kTen) return true;
        if (r1 <= kTen) return true;
    }
    return false;
}

i32 LongestSuit()
{
    // The suit longer than each of the others, or 0 when two share the
    // greatest length: one pass keeping the longest so far and a tie.
    i32 best = 0, bestLen = -1;
    bool tie = false;
    for (i32 s = 1; s <= 4; ++s) {
        const i32 len = HandSuitLen(s);
        if (len > bestLen) {
            best = s;
            bestLen = len;
            tie = false;
        } else if (len == bestLen) {
            tie = true;
        }
    }
    return tie ? 0 : best;
}

i32 LongestSuitLen()
{
    const i32 ls = LongestSuit();
    return ls == 0 ? 0 : CountSlots(ls);
}

i32 CurSuitLength()
{
    CurCardIdx = 13;
    return CountSlots(CurSuit);
}

i32 BidHandCurSuitLen() { return CountSlots(CurSuit); }

i32 SuitLenOfCurSuit() { return HandSuitLen(CurSuit); }

i32 CountSideFirstBidSuit()
{
    TCallRec first;
    SideFirstBid(first);
    CurSuit = SuitOf(first.Strain);
    return CurSuit >= 1 ? CountSlots(CurSuit) : 0;
}

i32 SecondSingletonNum()
{
    const i32 first = FirstSingletonNum();
    if (first == 0) return 0;
    i32 found = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != first && HandSuitLen(s) == 1) found = s;
    return found;
}

i32 FirstFourCardSuitNum()
{
    for (i32 s : {1, 2, 4, 3})
        if (HandSuitLen(s) == 4) return s;
    return 0;
}

i32 CountHonoursOfRank(i32 rank)
{
    i32 n = 0;
    for (CurSuit = 1; CurSuit <= 4; ++CurSuit) {
        const i32 s = CurSuit;
        if (rank == kQueen) {
            if (HandRank(s, 1) == kQueen || HandRank(s, 2) == kQueen || HandRank(s, 3) == kQueen) ++n;
        } else if (rank == kKing) {
            if (HandRank(s, 1) == kKing || HandRank(s, 2) == kKing) ++n;
        } else if (rank == kAce) {
            if (HandRank(s, 1) == kAce) ++n;
        }
    }
    CurSuit = 4;
    return (rank >= kQueen && rank <= kAce) ? n : 0;
}

i32 SolidSideSuitLength()
{
    const i32 ls = LongestSuit();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == ls || HandRank(s, 1) != kAce || HandRank(s, 2) != kKing) continue;
        i32 run = 2;
        while (run < 5 && HandRank(s, run + 1) == kAce - run) ++run;
        return run;
    }
    return 0;
}

i32 ShortSuitPoints()
{
    const i32 agreed = SideAgreedSuitNum();
    i32 pts = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == agreed) continue;
        const i32 len = HandSuitLen(s), r1 = HandRank(s, 1), r2 = HandRank(s, 2);
        if (len == 0) {
            pts += 5;
        } else if (len == 1) {
            pts += (r1 == kKing || r1 == kQueen || r1 == kJack) ? 2 : 3;
        } else if (len == 2) {
            const bool none = (r1 == kKing && (r2 == kQueen || r2 == kJack)) || r1 == kQueen || r1 == kJack ||
                              (r1 == kAce && (r2 == kQueen || r2 == kJack));
            if (!none) pts += 1;
        }
    }
    return pts;
}

WideChar TopOfEqualLongSuits()
{
    const i32 S = SpadeLen, H = HeartLen, C = ClubLen, D = DiamondLen;
    if (S >= 5 && (S == H || S == C || S == D)) return 's';
    if (H >= 5 && (H == C || H == D)) return 'h';
    if (D >= 5 && D == C) return 'd';
    return '0';
}

bool MichaelsCueBidApplies()
{
    const i32 ofs = OppFirstBidSuit();
    return ConvCards.MichaelsCueBF != 0 && SideRound() == 0 && OppOvercaller() == ' ' && ofs >= 0 && ofs <= 4;
}

WideChar TwoSuiterLongSuit()
{
    const i32 S = SpadeLen, H = HeartLen, C = ClubLen, D = DiamondLen;
    auto shorter5 = [](i32 x, i32 than) { return x >= 5 && x < than; };
    const i32 L = LosingTricksX2(), P = TotalPts;
    const bool strong = P >= 17 || (L <= 10 && P >= 13) || (L <= 8 && P >= 12);
    if (strong) {
        if (S >= 6 && (shorter5(H, S) || shorter5(C, S) || shorter5(D, S))) return 's';
        if (H >= 6 && (shorter5(D, H) || shorter5(C, H) || shorter5(S, H))) return 'h';
        if (D >= 6 && (shorter5(H, D) || shorter5(C, D) || shorter5(S, D))) return 'd';
        if (C >= 6 && (shorter5(D, C) || shorter5(H, C) || shorter5(S, C))) return 'c';
        return '0';
    }
    const bool A = MichaelsCueBidApplies();
    if (S >= 6 && (shorter5(H, S) || shorter5(C, S) || shorter5(D, S))) return 's';
    if (D >= 6 && H >= 5 && D > H) return 'h';
    if (H >= 6 && A && (shorter5(S, H) || shorter5(C, H) || shorter5(D, H))) return 'h';
    if (D >= 6 && C == D - 1) return 'd';
    if (D >= 6 && A && (shorter5(S, D) || shorter5(H, D))) return 'd';
    if (A && C >= 6 && (shorter5(H, C) || shorter5(D, C) || shorter5(S, C))) return 'c';
    if (!SideOpenedStrongTwo() && OppOvercaller() == ' ' && !TransferDoneF &&
        !(SideOpenedWeakTwo() && SideFirstBidStrongTwo()))
        return '0';
    if (C >= 6 && (shorter5(H, C) || shorter5(D, C))) return 'c';
    if (shorter5(S, C) && C >= 6) return 'c';
    return '0';
}

WideChar AnotherBiddableSuit()
{
    i32 m = SuitOf(TwoSuiterLongSuit());
    if (m < 1) m = SuitOf(TopOfEqualLongSuits());
    if (m < 1) {
        TCallRec third;
        SideThirdBid(third);
        m = SuitOf(third.Strain);
    }
    TCallRec first;
    SideFirstBid(first);
    i32 f = SuitOf(first.Strain);
    if (f == 3 && m != 3 && ClubLen >= 5) f = -1;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == m || s == f) continue;
        if ((HandRank(s, 1) >= kJack && HandRank(s, 5) != 0) || HandRank(s, 4) >= kTen) return SuitToLetter(s);
    }
    return 'b';
}

WideChar SecondSuitChar()
{
    i32 m = SuitOf(TopOfEqualLongSuits());
    if (m < 1) {
        TCallRec first;
        SideFirstBid(first);
        m = SuitOf(first.Strain);
    }
    if (m < 1) return 'b';
    for (i32 s = 1; s <= 4; ++s)
        if (s != m && HandRank(s, 1) >= kJack && HandRank(s, 4) != 0) return SuitToLetter(s);
    return 'b';
}

WideChar CheapestNewSuit()
{
    TCallRec first;
    SideFirstBid(first);
    const WideChar cs = Auction.Contract.Strain;
    for (WideChar st : {'c', 'd', 'h', 's'}) {
        if (st == first.Strain) continue;
        if ((cs == 'c' || cs == 'd' || cs == 'h' || cs == 's' || cs == 't') && st <= cs) continue;
        const i32 s = SuitOf(st);
        if (HandRank(s, 1) >= kJack && HandRank(s, 4) != 0) return st;
    }
    return 'b';
}

WideChar GoodUnbidFiveCardSuit()
{
    const i32 ol = SuitOf(OppLastSuit());
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    const i32 of = SuitOf(oppFirst.Strain);
    i32 m = SuitOf(TopOfEqualLongSuits());
    if (m < 1) {
        TCallRec first;
        SideFirstBid(first);
        m = SuitOf(first.Strain);
    }
    for (i32 s = 1; s <= 4; ++s) {
        if (s == ol || s == of || s == m || HandRank(s, 5) == 0) continue;
        const i32 r2 = HandRank(s, 2), r3 = HandRank(s, 3);
        if (r2 >= kJack || (r2 == kTen && r3 == kTen - 1)) return SuitToLetter(s);
    }
    return 'b';
}

WideChar OtherFourCardSuitOrNT()
{
    i32 m = SuitOf(TwoSuiterLongSuit());
    if (m < 1) m = SuitOf(TopOfEqualLongSuits());
    for (i32 s = 1; s <= 4; ++s)
        if (s != m && HandSuitLen(s) >= 4) return SuitToLetter(s);
    return 't';
}

WideChar SecondFiveCardSuit()
{
    i32 m = LongestSuitLen() >= 6 ? LongestSuit() : SuitOf(TopOfEqualLongSuits());
    if (m < 1) return '0';
    for (i32 s = 1; s <= 4; ++s)
        if (s != m && HandSuitLen(s) >= 5) return SuitToLetter(s);
    return '0';
}

i32 OtherFourCardMajor(i32 excluded)
{
    i32 found = 0;
    for (i32 s = 1; s <= 2; ++s)
        if (s != excluded && HandSuitLen(s) >= 4) found = s;
    return found;
}

WideChar FirstDoubletonSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 2) return SuitToLetter(s);
    return '0';
}

WideChar KingDoubletonSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 2 && HandRank(s, 1) == kKing) return SuitToLetter(s);
    return '0';
}

WideChar LowerFourCardSuitOfPair()
{
    if (LongestSuit() != 0) return '0';
    const i32 S = SpadeLen, H = HeartLen, C = ClubLen, D = DiamondLen;
    if (S == 4 && H == 4 && HandRank(2, 1) >= kQueen) return 'h';
    if (S == 4 && D == 4 && HandRank(4, 1) >= kQueen) return 'd';
    if (H == 4 && D == 4 && HandRank(4, 1) >= kQueen) return 'd';
    if (C == 4 && D == 4 && HandRank(3, 1) >= kQueen) return 'c';
    if (S == 4 && C == 4 && HandRank(3, 1) >= kQueen) return 'c';
    if (H == 4 && C == 4 && HandRank(3, 1) >= kQueen) return 'c';
    return '0';
}

WideChar FourCardMajorToShow()
{
    TCallRec first;
    SideFirstBid(first);
    const bool lowFirst = first.Strain < 'h';
    if (lowFirst && HeartLen < 4 && SpadeLen == 4) return 's';
    if (lowFirst && HeartLen == 4) return 'h';
    // A hand with exactly four spades after a major or notrump first bid
    // shows nothing here.
    return 'b';
}

bool FindAceDoubletonSideSuit()
{
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        if (HandSuitLen(s) == 2 && HandRank(s, 1) == kAce) {
            ChosenSuit = s;
            found = true;
        }
    }
    return found;
}

WideChar LopsidedMinor()
{
    const bool lopsided = (ClubLen >= 5 && DiamondLen <= 2) || (DiamondLen >= 5 && ClubLen <= 2);
    if (!lopsided) return 'b';
    return ClubLen >= 4 ? 'c' : 'd';
}

} // namespace kestrix
