#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// The first suit, neither CurSuit nor trumps, in which the leader holds the
// king and queen bare: ChosenSuit.
bool FindKQDoubletonSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit || IsTheTrumpSuit(s)) continue;
        if (!HoldsExactly(CurSeat, s, 2) || OwnTop(s, 1) != kKing || OwnTop(s, 2) != kQueen) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
