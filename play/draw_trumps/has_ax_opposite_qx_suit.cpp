#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// A side suit of A-x in one hand opposite Q-x in the other, fewer than two
// cards of it played and its king still out.
bool HasAxOppositeQxSuit()
{
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        if (!HoldsExactly(CurSeat, s, 2) || !HoldsExactly(p, s, 2)) continue;
        const i32 a = OwnTop(s, 1), b = RankOf(p, s, 1);
        if (!((a == kAce && b == kQueen) || (a == kQueen && b == kAce))) continue;
        if (PlayedRankOf(s, 2) != 0 || RankAccountedForInSuit(s, kKing)) continue;
        return true;
    }
    return false;
}

} // namespace kestrix
