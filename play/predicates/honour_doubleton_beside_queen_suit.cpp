#include "play/predicates/honour_doubleton_beside_queen_suit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindHonourDoubletonBesideQueenSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 me = CurSeat, p = PartnerOf(me), t = DealState.TrumpSuit;
    i32 s = 0;
    for (i32 x = 1; x <= 4 && s == 0; ++x) {
        if (x == t || RankOf(p, x, 1) < kJack || HeldCount(me, x) != 2 || RankOf(me, x, 2) < kJack) continue;
        if (RankAccountedForInSuit(x, kAce) && RankAccountedForInSuit(x, kKing) && RankAccountedForInSuit(x, kQueen))
            continue;
        CurSuit = x;
        if (PartnerMatchesLength()) s = x;
    }
    if (s == 0) return false;
    for (i32 u = 1; u <= 4; ++u) {
        if (u == t || u == s || RankOf(p, u, 2) != kQueen || RankAccountedForInSuit(u, kAce) || HeldCount(me, u) < 3 ||
            CombinedSuitLenOf(u) < 6)
            continue;
        CurSuit = u;
        if (!PartnerMatchesLength()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
