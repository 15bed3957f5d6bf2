#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// An untouched side suit of A-x in the leader's hand opposite partner's three
// or four cards headed by the queen and the jack: ChosenSuit.
bool FindAxOppositeQJSuit()
{
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s) || !NothingPlayedInSuit(s)) continue;
        if (!HoldsAtLeast(p, s, 3) || HoldsAtLeast(p, s, 5)) continue;
        if (RankOf(p, s, 1) != kQueen || RankOf(p, s, 2) != kJack) continue;
        if (!HoldsExactly(CurSeat, s, 2) || OwnTop(s, 1) != kAce) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
