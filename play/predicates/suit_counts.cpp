// Suit lengths and card counts: what a side still holds, what has been
// played, the counted dummy and the shape of the hand to play.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"

namespace kestrix {


i32 SideSuitLenOf(i32 suit)
{
    if (!IsSeat(CurSeat) || !IsSuit(suit)) return 0;
    return HeldCount(CurSeat, suit) + HeldCount(PartnerOf(CurSeat), suit);
}

i32 SideSuitLen() { return SideSuitLenOf(CurSuit); }

i32 PlayedCountOf(i32 suit)
{
    if (!IsSuit(suit)) return 0;
    i32 n = 0;
    while (n < 13 && PlayedCards[suit][n + 1].Rank != 0) ++n;
    return n;
}

i32 PlayedCount(bool trumps)
{
    if (CurSuit < 1) return 0;
    if (!trumps) return PlayedCountOf(CurSuit);
    return SuitContract ? PlayedCountOf(DealState.TrumpSuit) : 0;
}

i32 PlayedCountChosen() { return PlayedCountOf(ChosenSuit); }

bool OppsHoldTrumpCount(i32 n)
{
    i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t)) return false;
    return PlayedCountOf(t) + SideSuitLenOf(t) == 13 - n;
}

i32 CombinedSuitLenOf(i32 suit) { return IsSuit(suit) ? CombinedLens[suit] : 0; }
i32 CombinedSuitLen() { return CombinedSuitLenOf(CurSuit); }
i32 CombinedChosenSuitLen() { return CombinedSuitLenOf(ChosenSuit); }

i32 CountedSuitLen(bool useCurSuit)
{
    i32 s = useCurSuit ? CurSuit : LeadCard.Suit;
    return IsSuit(s) ? CountedLenRef(s) : 0;
}

i32 CountedShortestSideSuit()
{
    Arr<i32, 1, 4> c{};
    for (i32 s = 1; s <= 4; ++s) c[s] = CountedLenRef(s) == 0 ? 14 : CountedLenRef(s);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        bool shortest = true;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && o != DealState.TrumpSuit && c[s] >= c[o]) shortest = false;
        if (shortest) return s;
    }
    return 0;
}

i32 LongestSuitOfHand()
{
    bool dummy = CurSeat == DummySeat();
    for (i32 s = 1; s <= 4; ++s) {
        i32 len = dummy ? CountedLenRef(s) : HeldLenRef(s);
        bool longest = true;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && (dummy ? CountedLenRef(o) : HeldLenRef(o)) >= len) longest = false;
        if (longest) return s;
    }
    return 0;
}

void SetCardIdxToSuitLen()
{
    if (IsDeclarer() || BidSeatIsDefender()) CurCardIdx = BidSeatCurSuitLen();
    else CurCardIdx = CountedSuitLen(true);
}

bool PartnerMatchesLength()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    i32 n = BidLetter != DummyLetter ? BidSeatCurSuitLen() : CountedSuitLen(true);
    if (n <= 0 || n > 13) return false;
    i32 p = PartnerOf(CurSeat);
    return Hands[CurSeat][CurSuit][1].Rank == 0 || Hands[p][CurSuit][n + 1].Rank != 0;
}

bool PartnerMatchesLengthIn(i32 suit)
{
    CursorScope keep(CurSuit);
    CurSuit = suit;
    return PartnerMatchesLength();
}

bool HoldsOnlyTrumps(bool ofPartner)
{
    if (!IsSeat(CurSeat)) return false;
    i32 t = DealState.TrumpSuit;
    if (!IsSuit(t)) return false;
    i32 seat = ofPartner ? PartnerOf(CurSeat) : CurSeat;
    for (i32 s = 1; s <= 4; ++s)
        if (s != t && Hands[seat][s][1].Rank != 0) return false;
    return Hands[seat][t][1].Rank != 0;
}

static bool FindTwoSuitsOf(i32 seat, i32& a, i32& b)
{
    if (!IsSeat(seat)) return false;
    bool h[5] = {false, Hands[seat][1][1].Rank != 0, Hands[seat][2][1].Rank != 0, Hands[seat][3][1].Rank != 0,
                 Hands[seat][4][1].Rank != 0};
    auto only = [&](i32 x, i32 y) {
        for (i32 s = 1; s <= 4; ++s)
            if (h[s] != (s == x || s == y)) return false;
        return true;
    };
    static const i32 pairs[6][2] = {{3, 4}, {2, 4}, {1, 4}, {2, 1}, {1, 3}, {2, 3}};
    for (const auto& pr : pairs)
        if (only(pr[0], pr[1])) {
            a = pr[0];
            b = pr[1];
            return true;
        }
    return false;
}

bool FindTwoSuitsHeld(i32& suitA, i32& suitB) { return FindTwoSuitsOf(CurSeat, suitA, suitB); }

bool PartnerTrumpsAndOneSuit(i32& suit)
{
    if (!IsSeat(CurSeat)) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsOf(PartnerOf(CurSeat), a, b)) return false;
    i32 t = DealState.TrumpSuit;
    if (a == t) { suit = b; return true; }
    if (b == t) { suit = a; return true; }
    return false;
}

bool DummyHoldsNSuits(i32 n)
{
    i32 d = DummySeat();
    if (!IsSeat(d)) return n == 0;
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (Hands[d][s][1].Rank != 0) {
            ++count;
            ChosenSuit = s;
        }
    return count == n;
}

bool SideDealtTopHonours(i32 suit, bool aceKingOnly)
{
    if (!IsSeat(CurSeat)) return false;
    i32 floor = aceKingOnly ? 12 : 11;
    i32 n = 0;
    for (i32 seat : {CurSeat, PartnerOf(CurSeat)})
        for (i32 k = 1; k <= 13; ++k) {
            const TCardRec& c = DealtHands[seat][k];
            if (c.Suit == suit && c.Rank >= floor) ++n;
        }
    return n >= (aceKingOnly ? 2 : 3);
}

bool TrumpSplitTest()
{
    i32 n = SideTrumpLen;
    i32 t = DealState.TrumpSuit;
    i32 h = 0;
    if (IsSuit(t))
        for (i32 k = 1; k <= 13; ++k)
            if (BidHand[t][k].Rank != 0) ++h;
    if (n < 1) return false;
    if (n < 8 && h < n - 1) return true;
    if (h >= 1 && h < n) return false;
    return true;
}

i32 FirstSuitPartnerDoubleton()
{
    if (!IsSeat(CurSeat)) return 0;
    i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s)
        if (s != DealState.TrumpSuit && HeldCount(p, s) == 2) return s;
    return 0;
}

} // namespace kestrix
