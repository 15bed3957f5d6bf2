#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// The first side suit in which the leader holds K-x (x below the queen),
// partner does not hold the ace on top and the ace has not been played on
// top of the suit: 0 when none.
i32 FindKxDoubletonAceOut()
{
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        if (!HoldsExactly(CurSeat, s, 2) || OwnTop(s, 1) != kKing || OwnTop(s, 2) >= kQueen) continue;
        if (RankOf(p, s, 1) == kAce || PlayedRankOf(s, 1) == kAce) continue;
        return s;
    }
    return 0;
}

} // namespace kestrix
