#include "play/predicates/two_suiter.h"

#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool BidSeatHeldPair(i32& x, i32& y)
{
    static const i32 pairs[6][2] = {{1, 2}, {1, 3}, {1, 4}, {3, 4}, {2, 4}, {2, 3}};
    for (const auto& p : pairs) {
        bool only = true;
        for (i32 s = 1; s <= 4; ++s)
            if ((HeldLenRef(s) != 0) != (s == p[0] || s == p[1])) only = false;
        if (only) {
            x = p[0];
            y = p[1];
            return true;
        }
    }
    return false;
}

i32 ChooseTopCard(bool useCurSuit)
{
    CurSeat = SavedSeat;
    if (!useCurSuit) CurSuit = LeadCard.Suit;
    CurCardIdx = 1;
    if (CurSuit > 0 && HoldsAtLeast(CurSeat, CurSuit, 1)) {
        ChosenSuit = CurSuit;
        ChosenCardIdx = 1;
        return 1;
    }
    return 0;
}

i32 ChooseLowestCard(bool keepSuit)
{
    SavedSeat = CurSeat;
    const i32 entry = CurSuit;
    const i32 t = DealState.TrumpSuit;
    if (BidSeatIsDefender() && FindUnledAceSuit() && !(IsSuit(t) && ChosenSuit == t)) CurSuit = ChosenSuit;
    else CurSuit = keepSuit ? entry : LeadCard.Suit;
    if (!IsSuit(CurSuit)) return 0;
    for (i32 k = 13; k >= 1; --k)
        if (RankOf(CurSeat, CurSuit, k) != 0) {
            ChosenCardIdx = CurCardIdx = k;
            ChosenSuit = CurSuit;
            return k;
        }
    return 0;
}

bool ChooseSuitDummyStillHolds()
{
    ChosenSuit = 0;
    i32 x = 0, y = 0;
    if (!BidSeatHeldPair(x, y)) return false;
    if (CountedLenRef(x) > 0 && HoldsAtLeast(CurSeat, x, 1) && CountedLenRef(y) == 0) ChosenSuit = x;
    else if (CountedLenRef(y) > 0 && HoldsAtLeast(CurSeat, y, 1) && CountedLenRef(x) == 0) ChosenSuit = y;
    return ChosenSuit > 0;
}

bool PickSuitByHeldPattern()
{
    ChosenSuit = 0;
    i32 x = 0, y = 0;
    if (!BidSeatHeldPair(x, y)) return false;
    // Per pair, four rules (Z; W; U or V): Z when the dummy is void in Z,
    // CurSeat holds Z, the dummy holds W and holds U or V.
    struct Rule {
        i32 Z, W, U, V;
    };
    struct PairRules {
        i32 X, Y;
        Rule Rules[4];
    };
    constexpr i32 S = 1, H = 2, C = 3, D = 4;
    static const PairRules table[] = {
        {S, H, {{S, H, C, D}, {C, H, S, D}, {D, H, S, C}, {H, S, S, H}}},
        {S, C, {{S, C, D, H}, {H, C, S, D}, {D, C, S, H}, {C, S, S, H}}},
        {S, D, {{S, D, C, H}, {H, D, S, C}, {C, D, S, H}, {D, C, S, H}}},
        {C, D, {{D, C, S, H}, {S, D, H, C}, {H, D, S, C}, {C, D, S, H}}},
        {H, D, {{S, D, C, H}, {H, D, S, C}, {C, D, S, H}, {D, H, S, C}}},
        {H, C, {{H, C, S, D}, {S, C, H, D}, {D, C, S, H}, {C, H, S, D}}},
    };
    for (const PairRules& p : table) {
        if (p.X != x || p.Y != y) continue;
        for (const Rule& r : p.Rules)
            if (CountedLenRef(r.Z) == 0 && HoldsAtLeast(CurSeat, r.Z, 1) && CountedLenRef(r.W) > 0 &&
                (CountedLenRef(r.U) > 0 || CountedLenRef(r.V) > 0)) {
                ChosenSuit = r.Z;
                return true;
            }
    }
    return false;
}

void SwitchToExhaustedPairSuit(i32 a, i32 b)
{
    CurSuit = a != ChosenSuit ? a : b;
    if (PlayedCount(false) + BidSeatCurSuitLen() + CountedSuitLen(true) == 13) ChosenSuit = CurSuit;
}

bool ChooseTwoSuiterDiscardSuit()
{
    CursorScope keep(CurSuit);
    ChosenSuit = 0;
    i32 x = 0, y = 0;
    if (!BidSeatHeldPair(x, y)) return false;
    const i32 hx = HeldLenRef(x), hy = HeldLenRef(y), cx = CountedLenRef(x), cy = CountedLenRef(y);
    if (hx == hy && hx > cx && cx > 0 && cy > 0 && cx < cy && hy > cy) ChosenSuit = x;
    else if (hx > cx && cx > 0 && cy > 0 && hy <= cy) ChosenSuit = x;
    else if (hx == hy && hx > cx && cx > 0 && cy > 0 && cx > cy && hy > cy) ChosenSuit = y;
    else if (hy > cy && cy > 0 && cx > 0 && hx <= cx) ChosenSuit = y;
    else if (hx == hy && cx > 0 && cy > 0) {
        if (cx < cy) ChosenSuit = x;
        else if (cx > cy) ChosenSuit = y;
        else {
            CurSuit = x;
            const i32 px = CurSuitHCP();
            CurSuit = y;
            const i32 py = CurSuitHCP();
            // Hearts and diamonds keep the suit with more points, hearts on a
            // tie; the other pairs the suit with fewer, Y on a tie.
            if (x == kHearts && y == kDiamonds) ChosenSuit = px >= py ? x : y;
            else ChosenSuit = px < py ? x : y;
        }
        SwitchToExhaustedPairSuit(x, y);
    }
    return ChosenSuit > 0;
}

// The pick is given in ChosenSuit as well as in CurSuit, so that a switch
// made answers true for its caller.
bool SwitchTwoSuiterLeadSuit()
{
    ChosenSuit = 0;
    if (CurCardIdx <= 1 || CurCardIdx > 13 || RankOf(CurSeat, CurSuit, CurCardIdx) < kJack) return false;
    const i32 d = DummySeat();
    if (SuitContract && HoldsAtLeast(d, DealState.TrumpSuit, 1)) return false;
    i32 x = 0, y = 0;
    if (!BidSeatHeldPair(x, y)) return false;
    // A hand with spades and diamonds is tested as hearts and clubs.
    if (x == kSpades && y == kDiamonds) x = kHearts, y = kClubs;
    const bool bothWays = (x == kSpades && y == kHearts) || (x == kClubs && y == kDiamonds) ||
                          (x == kHearts && y == kDiamonds) || (x == kHearts && y == kClubs);
    i32 other = 0;
    if (CurSuit == x && bothWays) other = y;
    else if (CurSuit == y && (bothWays || (x == kSpades && y == kClubs))) other = x;
    if (other == 0 || HoldsAtLeast(d, CurSuit, 1)) return false;
    if (!HoldsAtLeast(CurSeat, other, 3) || RankOf(CurSeat, other, 1) < kKing) return false;
    CurSuit = other;
    ChosenSuit = other;
    return true;
}

} // namespace kestrix
