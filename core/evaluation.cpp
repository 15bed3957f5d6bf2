#include "core/evaluation.h"

#include <algorithm>
#include <array>

#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/transfers.h"
#include "core/prefs.h"

namespace kestrix {

namespace {



// The shape written longest first, e.g. {5, 4, 2, 2}.
std::array<i32, 4> SortedShape()
{
    std::array<i32, 4> l{SpadeLen, HeartLen, ClubLen, DiamondLen};
    std::sort(l.begin(), l.end(), [](i32 a, i32 b) { return a > b; });
    return l;
}

bool IsShape(i32 a, i32 b, i32 c, i32 d)
{
    return SortedShape() == std::array<i32, 4>{a, b, c, d};
}

i32 MaxLength() { return SortedShape()[0]; }
bool HasLengthAtLeast(i32 n) { return MaxLength() >= n; }

// Two suits of five or more cards with the same length.
bool EqualLongSuits() { return TopOfEqualLongSuits() != '0'; }

i32 HonourPoints(i32 rank)
{
    switch (rank) {
    case kAce: return 4;
    case kKing: return 3;
    case kQueen: return 2;
    case kJack: return 1;
    default: return 0;
    }
}

// The shape step shared by the two opening-strength counts; `twoSuited`
// tells whether the first two shape rules applied.
i32 ShapePoints(bool& twoSuited)
{
    i32 p = DealtHandHCP();
    twoSuited = false;
    if (EqualLongSuits()) {
        twoSuited = true;
        return p + (HasLengthAtLeast(6) ? 12 : 10);
    }
    if (TwoSuiterLongSuit() != '0') {
        twoSuited = true;
        return p + (HasLengthAtLeast(7) ? 13 : 11);
    }
    if (IsShape(4, 3, 3, 3)) return p + 7;
    if (IsShape(4, 4, 3, 2) || IsShape(5, 3, 3, 2) || IsShape(4, 4, 4, 1)) return p + 8;
    if (IsShape(5, 4, 2, 2)) return p + 9;
    return p + MaxLength() + SecondSuitLen();
}

} // namespace

void LoadHandBySuit()
{
    // Each card is copied into the next slot of its suit, and then only the
    // slots left over are emptied: the hand is loaded many times a card, and
    // emptying all 52 slots first doubled the work.
    TCardRec* next[5] = {nullptr, &BidHand[1][1], &BidHand[2][1], &BidHand[3][1], &BidHand[4][1]};
    const bool seat = IsSeat(EvalSeat);
    if (seat) {
        const TCardRec* dealt = &DealtHands[EvalSeat][1];
        for (int k = 0; k < 13; ++k) {
            const TCardRec& card = dealt[k];
            if (!IsSuit(card.Suit) || card.Rank == 0) continue;
            *next[card.Suit]++ = card;
        }
    }
    for (long suit = 1; suit <= 4; ++suit) {
        TCardRec* const end = &BidHand[suit][1] + 13;
#pragma GCC unroll 4
        for (TCardRec* slot = next[suit]; slot < end; ++slot) slot->Rank = slot->Suit = 0;
    }
    // The cursor is left where the walk ends.
    if (seat) DealCardIdx = 13;
}

void CountSuitLengths()
{
    SpadeLen = HeartLen = ClubLen = DiamondLen = 0;
    if (!IsSeat(EvalSeat)) return;
    // Counted in locals, with the cursor left where the walk ends.
    i32 len[5] = {0, 0, 0, 0, 0};
    const auto& dealt = DealtHands[EvalSeat];
    for (i32 idx = 1; idx <= 13; ++idx) {
        const i32 suit = dealt[idx].Suit;
        if (suit >= 1 && suit <= 4) ++len[suit];
    }
    SpadeLen = len[1], HeartLen = len[2], ClubLen = len[3], DiamondLen = len[4];
    DealCardIdx = 13;
}

i32 DealtHandHCP()
{
    if (!IsSeat(EvalSeat)) return 0;
    i32 hcp = 0;
    for (long k = 1; k <= 13; ++k) hcp += HonourPoints(DealtHands[EvalSeat][k].Rank);
    return hcp;
}

i32 CountHonourTricks()
{
    const WideChar oppSuit = OppLastSuit();
    i32 halves = 0;
    for (i32 s = 1; s <= 4; ++s) {
        const i32 c1 = BidHand[s][1].Rank, c2 = BidHand[s][2].Rank, c3 = BidHand[s][3].Rank;
        if (c1 == kAce) halves += 2;
        if (c1 == kAce && c2 == kQueen && c3 != 0) halves += 1;
        if (c1 == kKing && c2 != 0) halves += 2;
        if (c3 == kQueen || c2 == kKing) halves += 2;
        if (c1 == kQueen && c3 != 0 && oppSuit != SuitToLetter(s)) halves += 2;
    }
    return halves / 2;
}

i32 CountQuickTricks(bool flag)
{
    if (!IsSeat(EvalSeat)) return 0;
    const auto& hand = DealtHands[EvalSeat];
    i32 halves = 0;
    bool skipNext = false;
    for (long k = 1; k <= 12; ++k) {
        if (skipNext) {
            skipNext = false;
            continue;
        }
        const TCardRec& card = hand[k];
        const TCardRec& next = hand[k + 1];
        const bool sameSuit = next.Rank > 0 && next.Suit == card.Suit;
        if (card.Rank == kAce) {
            if (sameSuit && next.Rank == kKing) {
                halves += 4;
                skipNext = true;
            } else if (sameSuit && next.Rank == kQueen) {
                halves += 3;
            } else {
                halves += 2;
            }
        } else if (card.Rank == kKing && sameSuit) {
            if (next.Rank == kQueen) {
                halves += 2;
                skipNext = true;
            } else {
                halves += 1;
            }
        }
    }
    if (hand[13].Rank == kAce) halves += 2;  // a bare ace at the end of the hand
    if (flag) {
        if (halves <= 3) halves = 0;
    } else if (halves == 3) {
        halves = Prefs.Advanced ? 2 : 4;
    }
    return halves / 2;
}

i32 TotalPoints()
{
    const i32 p = DealtHandHCP();
    if (IsShape(4, 3, 3, 3)) return p - 1;
    if (const i32 longest = LongestSuit()) return p + (HandSuitLen(longest) - 4);
    if (EqualLongSuits()) return p + (HasLengthAtLeast(6) ? 2 : 1);
    return p;
}

void BuildPointTable()
{
    for (EvalSeat = 1; EvalSeat <= 4; ++EvalSeat) {
        LoadHandBySuit();
        CountSuitLengths();
        PointsOf(PointKind::QuickTricks, EvalSeat) = CountQuickTricks(false);
        PointsOf(PointKind::Total, EvalSeat) = TotalPoints();
        PointsOf(PointKind::HCP, EvalSeat) = DealtHandHCP();
    }
    EvalSeat = 4;
}

void LoadBidderHCP()
{
    if (IsSeat(BidSeat)) HCP = PointsOf(PointKind::HCP, BidSeat);
}

void GetBidderQuickTricks(i32& qt)
{
    if (IsSeat(BidSeat)) qt = PointsOf(PointKind::QuickTricks, BidSeat);
}

void GetTotalPoints(i32 seat, i32& pts)
{
    if (IsSeat(seat)) pts = PointsOf(PointKind::Total, seat);
}

i32 ComputeAdjustedPoints()
{
    CursorScope keep(CurSuit);

    // The reference call and its suit.
    TCallRec first = kEmptyCall;
    SideFirstBid(first);
    TCallRec ref = kEmptyCall;
    i32 refSuit = -1;
    if (TkOutDblMade) {
        ref = first;
        refSuit = LetterToSuit(ref.Strain);
    } else if (first.Strain == 't' && TransferPendingF && !TransferDoneF) {
        ref.Strain = TransferSuitOf(false);
        refSuit = LetterToSuit(ref.Strain);
    } else {
        SideLastCall(ref);
        refSuit = PartnerLastCallSuit();
    }

    i32 adj = HCP + ShortSuitPoints();

    const WideChar topEqual = TopOfEqualLongSuits();
    if (topEqual != '0' && LetterToSuit(topEqual) != refSuit) {
        const WideChar newSuit = NewBiddableSuit();
        if (newSuit == ref.Strain && LetterToSuit(newSuit) == refSuit && HandSuitLen(refSuit) >= 6)
            adj += 1;
    }

    const i32 longest = LongestSuit();
    if ((longest && HandSuitLen(longest) >= 5) || EqualLongSuits()) adj += 1;

    return adj;
}

void StoreAdjustedPoints()
{
    CursorScope keep(CurSuit);
    const WideChar agreed = SideAgreedSuit();
    if (agreed == 'h' || agreed == 's' || agreed == 't') CurSuit = LetterToSuit(agreed);
    if (IsSeat(BidSeat)) PointsOf(PointKind::Adjusted, BidSeat) = ComputeAdjustedPoints();
}

void LoadAdjustedPoints()
{
    if (IsSeat(BidSeat)) AdjPts = PointsOf(PointKind::Adjusted, BidSeat);
}

void LoadBidderValues()
{
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    GetBidderQuickTricks(QuickTricks);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
}

void LoadBidderPoints()
{
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
}

i32 LosingTricksX2()
{
    i32 halves = 0;
    for (i32 suit = 1; suit <= 4; ++suit) {
        const i32 n = HandSuitLen(suit);
        const i32 r1 = HandRank(suit, 1), r2 = HandRank(suit, 2), r3 = HandRank(suit, 3);
        if (n == 0) continue;
        // Queen on top, ace or king without a second honour, queen doubleton.
        if (r1 == kQueen && n >= 3)
            halves += n >= 4 ? 5 : 4;
        else if (n >= 3 && (r1 == kAce || r1 == kKing) && r2 <= kJack)
            halves += 4;
        else if (r1 == kQueen && n == 2)
            halves += 4;
        // A second honour with a small third card (a real third card: the
        // ace-king and ace-queen doubletons lose nothing more here).
        if (n >= 3 && (r2 == kKing || r2 == kQueen) && r3 <= kJack) halves += 2;
        if (n == 2 && r1 == kAce && r2 != kKing) halves += 2;
        if (n == 2 && r1 == kKing) halves += 2;
        if (n >= 3 && r1 <= kJack) halves += 6;
        if (n == 2 && r1 <= kJack) halves += 4;
        if (n == 1 && r1 != kAce) halves += 2;
    }
    return halves;
}

i32 SecondSuitLen()
{
    const i32 longest = LongestSuit();
    if (!longest) return 0;
    if (HandSuitLen(longest) == 13) return 0;
    i32 second = 0;
    for (i32 suit = 1; suit <= 4; ++suit)
        if (suit != longest) second = std::max(second, HandSuitLen(suit));
    return std::clamp(second, 1, 4);
}

i32 RuleOf20Points()
{
    bool twoSuited = false;
    const i32 p = ShapePoints(twoSuited);
    if (QuickTricks >= 2 || twoSuited) return p;
    if (HasLengthAtLeast(7) && NewBiddableSuit() != 'b') return p;
    return 0;
}

i32 OpeningStrengthPoints()
{
    bool twoSuited = false;
    i32 p = ShapePoints(twoSuited);
    i32 t = (twoSuited && HasVoid()) ? 1 : 0;

    for (i32 suit = 1; suit <= 4; ++suit) {
        const i32 n = HandSuitLen(suit);
        const i32 r1 = HandRank(suit, 1), r2 = HandRank(suit, 2), r3 = HandRank(suit, 3);
        if (n == 1 && (r1 == kKing || r1 == kQueen || r1 == kJack)) p -= 1;
        if (r3 == kQueen || (r2 == kKing && r3 == kJack) ||
            (r1 == kAce && r2 == kQueen && r3 == kJack) || (r1 == kKing && r3 == kJack) ||
            (r1 >= kQueen && r2 == kJack && r3 == kTen))
            t += 1;
    }
    for (i32 suit = 1; suit <= 4; ++suit) {
        if (HandSuitLen(suit) != 2) continue;
        if (HandRank(suit, 2) >= kTen)
            t -= 2;
        else if (HandRank(suit, 1) >= kTen)
            t -= 1;
        break;
    }
    if (t % 2 != 0 && CountQuickTricks(true) % 2 != 0) t += 1;

    i32 r = p + t / 2 + QuickTricks;
    if (r >= 21 && DealtHandHCP() < 11 && IsFiveFour()) r = 20;
    return r;
}

bool IsPreemptSuitGood()
{
    CurCardIdx = 1;
    if (!IsSuit(CurSuit)) return false;
    const i32 r1 = HandRank(CurSuit, 1), r2 = HandRank(CurSuit, 2), r3 = HandRank(CurSuit, 3);
    auto headed = [&](i32 a, i32 b, i32 c) {
        return r1 == a && r2 == b && (c == 0 || r3 == c);
    };
    if (HasLengthAtLeast(5) &&
        (headed(kAce, kKing, 0) || headed(kAce, kJack, kTen) || headed(kKing, kQueen, 0) ||
         headed(kAce, kQueen, kJack) || headed(kQueen, kJack, kTen) || headed(kKing, kJack, kTen)))
        return true;
    if (HasLengthAtLeast(6) && (r1 == kAce || headed(kQueen, kJack, kTen))) return true;
    return HasLengthAtLeast(7);
}

WideChar PreemptLevelChar()
{
    const bool vul = IsSideVul();
    const i32 q = CountQuickTricks(false);
    const i32 x = q + (LongestSuitLen() - 2);
    if (!IsPreemptSuitGood()) return '0';
    const i32 level = vul ? x - 5 : x - 4;
    if (level < 1 || level > 6) return '0';
    return static_cast<WideChar>('0' + level);
}

bool IsSideVul()
{
    if (BidSeat == 1 || BidSeat == 3) return Auction.VulNS;
    if (BidSeat == 2 || BidSeat == 4) return Auction.VulEW;
    return false;
}

bool IsOppVul()
{
    if (BidSeat == 1 || BidSeat == 3) return Auction.VulEW;
    if (BidSeat == 2 || BidSeat == 4) return Auction.VulNS;
    return false;
}

bool HasFourInCurSuit() { return HandSuitLen(CurSuit) >= 4; }

bool HasTopFourHonours()
{
    if (!IsSuit(CurSuit)) return false;
    const std::array<i32, 4> top{HandRank(CurSuit, 1), HandRank(CurSuit, 2), HandRank(CurSuit, 3),
                                 HandRank(CurSuit, 4)};
    using Q = std::array<i32, 4>;
    return top == Q{kAce, kKing, kQueen, kJack} || top == Q{kAce, kQueen, kJack, kTen} ||
           top == Q{kKing, kQueen, kJack, kTen} || top == Q{kAce, kKing, kJack, kTen} ||
           top == Q{kAce, kKing, kQueen, kTen};
}

bool IsCurSuitBiddable()
{
    if (CurSuit < 1) return false;
    const i32 n = HandSuitLen(CurSuit);
    if (n >= 5) return true;
    if (n != 4) return false;
    const bool major = CurSuit == 1 || CurSuit == 2;
    return major ? HasTopFourHonours() : true;
}

bool HasKingJackTop()
{
    if (!IsSuit(CurSuit)) return false;
    const i32 r1 = HandRank(CurSuit, 1), r2 = HandRank(CurSuit, 2);
    return (r1 == kKing || r1 == kAce) && r2 >= kJack;
}

bool HasSixCardSuit() { return HasLengthAtLeast(6); }

bool IsNot4441() { return !IsShape(4, 4, 4, 1); }

} // namespace kestrix
