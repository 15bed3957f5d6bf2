#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// The first suit, trumps included, untouched so far, in which partner holds
// K-x (x below the queen) and the leader one or two cards: ChosenSuit.
bool FindPartnerKxShortSuit()
{
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsExactly(p, s, 2) || RankOf(p, s, 1) != kKing || RankOf(p, s, 2) >= kQueen) continue;
        if (!HoldsAtLeast(CurSeat, s, 1) || HoldsAtLeast(CurSeat, s, 3)) continue;
        if (!NothingPlayedInSuit(s)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
