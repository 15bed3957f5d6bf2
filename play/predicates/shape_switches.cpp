#include "play/predicates/shape_switches.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool LastVoidPartnerSingleton()
{
    bool found = false;
    for (i32 s = 1; s <= 4; ++s)
        if (!IsTheTrumpSuit(s) && !OwnHoldsAtLeast(s, 1) && HoldsExactly(CurPartner(), s, 1)) {
            ChosenSuit = s;
            found = true;
        }
    return found;
}

bool FindLongSuitFourthHonour(i32 n, bool allowTen)
{
    const i32 entry = CurSuit;
    CurSuit = 0;
    const i32 threshold = allowTen ? kTen : kJack;
    const bool dummyPlays = BidLetter == DummyLetter;
    const i32 other = dummyPlays ? CurPartner() : DummySeat();
    i32 candidate = 0;
    for (i32 s = 1; s <= 4 && candidate == 0; ++s)
        if ((dummyPlays ? HeldLenRef(s) : CountedLenRef(s)) >= 6 - n) candidate = s;
    if (candidate != 0 && RankOf(other, candidate, 3) >= threshold) {
        LongHonourSuit = candidate;
        CurSuit = candidate;
        return true;
    }
    CurSuit = entry;
    return false;
}

bool FindOnlySuitDummyVoid()
{
    const i32 d = DummySeat(), t = DealState.TrumpSuit;
    i32 commonVoid = 0;
    if (SuitContract) {
        const bool trumpsLed = CurrentTrick[1].Rank != 0 && CurrentTrick[1].Suit == t && !HoldsAtLeast(d, t, 2);
        if (!trumpsLed && !(!HoldsAtLeast(d, t, 1) && !OwnHoldsAtLeast(t, 1))) return false;
    } else {
        if (!FindVoidSideSuit() || HoldsAtLeast(d, ChosenSuit, 1) || HoldsAtLeast(d, CurSuit, 2)) return false;
        commonVoid = ChosenSuit;
    }
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if ((SuitContract && IsTheTrumpSuit(s)) || (!SuitContract && s == commonVoid)) continue;
        if (!HoldsAtLeast(d, s, 1) && OwnHoldsAtLeast(s, 1)) {
            ChosenSuit = s;
            ++count;
        }
    }
    return count == 1;
}

bool SwitchToOtherHeldSuit(bool useTrump)
{
    if (useTrump) ChosenSuit = DealState.TrumpSuit;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || (ChosenSuit != a && ChosenSuit != b)) return false;
    ChosenSuit = ChosenSuit == a ? b : a;
    return true;
}

bool SwitchToSingleOtherSuit(i32& origSuit)
{
    origSuit = CurSuit;
    const i32 s = CurSuit;
    bool result = false, switched = false;
    i32 other = 0, held = 0;
    for (i32 o = 1; o <= 4; ++o)
        if (o != s && OwnHoldsAtLeast(o, 1)) {
            other = o;
            ++held;
        }
    if (held == 1) {
        CurSuit = other;
        // The other suit is taken when it is long for the side and its lowest
        // card is below CurSeat's top card of the suit left.
        const i32 l = BidLetter != DummyLetter ? BidSeatCurSuitLen() : CountedSuitLen(true);
        if (IsCurSuitSideLong() && l != 0 && RankOf(CurSeat, other, l) < RankOf(CurSeat, s, 1) &&
            HoldsAtLeast(CurPartner(), s, 1)) {
            result = switched = true;
            ChosenSuit = other;
        }
    }
    if (!switched) CurSuit = origSuit;
    return result;
}

bool LongAKQSuitCurSeatHigh(i32 suitA, i32 suitB)
{
    const i32 s = suitA == CurSuit ? suitB : suitA;
    if (!IsSuit(s)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    bool found = false;
    const i32 p = CurPartner();
    const i32 mine = RankOf(CurSeat, s, 1), his = RankOf(p, s, 1);
    return IsCurSuitSideLong() && SideHoldsAKQ(false, found) && PartnerShorterInSuit() &&
           (mine > his || (his > mine && HoldsAtLeast(p, s, 2) && mine > RankOf(p, s, 2)));
}

i32 LastOtherHeldSuit(i32 defaultSuit)
{
    i32 last = defaultSuit;
    for (i32 s = 1; s <= 4; ++s)
        if (s != CurSuit && OwnHoldsAtLeast(s, 1)) last = s;
    return last;
}

i32 FirstSuitThirdNotQueen()
{
    for (i32 s = 1; s <= 4; ++s)
        if (!IsTheTrumpSuit(s) && OwnHoldsAtLeast(s, 3) && RankOf(CurSeat, s, 3) != kQueen) return s;
    return 0;
}

bool IsSuitExcludedElseRestore(i32 entrySuit, i32 suit, i32 s, i32 h, i32 c, i32 d)
{
    const i32 value = suit == kSpades ? s : suit == kHearts ? h : suit == kClubs ? c : suit == kDiamonds ? d : 0;
    if (IsSuit(value)) return true;
    const i32 led = CurrentTrick[1].Suit;
    const bool discarding = TrickPos >= 2 && RankOf(CurSeat, CurSuit, CurCardIdx) != 0 && entrySuit != led &&
                            IsSuit(led) && !OwnHoldsAtLeast(led, 1);
    if (!discarding) CurSuit = entrySuit;
    return false;
}

bool KeepNotedDefenceSuit()
{
    const i32 s = OwnSuitSlot();
    if (s < 1 || s != PartnerSuitSlot()) return false;
    return PlayedCountOf(s) == 1 && PlayedRankOf(s, 1) >= kKing && RankOf(CurSeat, s, 4) >= kNine;
}

} // namespace kestrix
