// The suits a defender shows partner with a card it plays: its marked long
// suit or a strong honour holding, an ace or a guarded king; the opening
// leader's other suit after a pre-empt.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/suit_lead_services.h"

namespace kestrix {

namespace {

bool IsSideSuit(i32 s) { return IsSuit(s) && s != DealState.TrumpSuit; }

// Partner can be reached in the suit: the dummy follows, or ruffs it with
// trumps left (a void with trumps is still worth showing: partner may
// over-ruff).
bool DummyFollowsOrRuffs(i32 s)
{
    const i32 d = DummySeat();
    if (RankOf(d, s, 1) != 0) return true;
    const i32 t = DealState.TrumpSuit;
    return IsSuit(t) && RankOf(d, t, 1) != 0;
}

} // namespace

i32 FindSuitToShow()
{
    if (!IsSeat(CurSeat)) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (IsSideSuit(s) && SuitMarkedLong(s) && RankOf(CurSeat, s, 1) != 0) return s;
    for (i32 s = 1; s <= 4; ++s) {
        if (!IsSideSuit(s) || !DummyFollowsOrRuffs(s)) continue;
        const i32 a = RankOf(CurSeat, s, 1), b = RankOf(CurSeat, s, 2), c = RankOf(CurSeat, s, 3);
        const bool aceKing = a == kAce && b == kKing;
        const bool kingQueen = a == kKing && b == kQueen && c != 0;  // K-Q-J or K-Q-x
        if (aceKing || kingQueen) return s;
    }
    return 0;
}

i32 FindAceOrKingSuitToShow()
{
    if (!IsSeat(CurSeat)) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (IsSideSuit(s) && s != ChosenSuit && RankOf(CurSeat, s, 1) == kAce && !SuitLedMark(s) &&
            DummyFollowsOrRuffs(s))
            return s;
    for (i32 s = 1; s <= 4; ++s)
        if (IsSideSuit(s) && s != ChosenSuit && RankOf(CurSeat, s, 1) == kKing && RankOf(CurSeat, s, 2) != 0 &&
            DummyFollowsOrRuffs(s))
            return s;
    return 0;
}

// The opening-lead rules after a pre-empt choose this suit; they come with
// a later change, and until then no other suit is named.
i32 OtherSuitAfterPreempt() { return 0; }

} // namespace kestrix
