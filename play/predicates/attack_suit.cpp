#include "play/predicates/attack_suit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_card.h"
#include "play/predicates/suit_lead_services.h"

namespace kestrix {

namespace {

// The dummy can follow to the suit found or cannot ruff it.
bool DummyCannotRuffChosen() { return DummyHoldsSuit(ChosenSuit) || !DummyHoldsSuit(TrumpSuitNow()); }

// Bridge order of the suits: spades, hearts, diamonds, clubs from the top.
i32 BridgeRank(i32 s) { return s == kSpades ? 4 : s == kHearts ? 3 : s == kDiamonds ? 2 : 1; }

// The higher-ranking of the two suits that are neither `a` nor `b`.
i32 HigherOtherSuit(i32 a, i32 b)
{
    i32 best = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != a && s != b && (best == 0 || BridgeRank(s) > BridgeRank(best))) best = s;
    return best;
}

} // namespace

i32 FindAttackSuit()
{
    if (!IsSeat(CurSeat)) return 0;
    CursorScope keep(CurSuit, ChosenSuit);
    const TLongSuitMarkRec& marks = SideOf(CurSeat) == 0 ? LongSuitMarksNS : LongSuitMarksEW;
    if (marks.Any) {
        const i32 l = LongestSideLongSuit(false);
        return OwnHoldsAtLeast(l, 1) ? l : 0;
    }
    // The finders' "dummy holds cards" is read of the suit each one found:
    // an attack the dummy ruffs is no attack.
    if (FindAKSuit() && DummyCannotRuffChosen()) return ChosenSuit;
    if (FindKQJSuit(false) && DummyCannotRuffChosen()) return ChosenSuit;
    if (FindKQxSuit() && DummyCannotRuffChosen()) return ChosenSuit;
    return 0;
}

void SuitPreferenceForAttackSuit(bool& Done)
{
    const i32 a = FindAttackSuit(), s = CurSuit;
    if (!IsSuit(a) || !OwnHoldsAtLeast(s, 1)) return;
    // A high card asks for the higher of the two other side suits, a low
    // card for the rest (the attack suit being CurSuit or trumps included).
    const i32 t = SuitContract ? TrumpSuitNow() : 0;
    if (a != s && a != t && t != s && a == HigherOtherSuit(s, t)) {
        ChooseSignalCard(Done);
        if (Done) ChosenCardIdx = CurCardIdx;
        return;
    }
    ChosenCardIdx = OwnLowestSlot(s);
    Done = true;
}

} // namespace kestrix
