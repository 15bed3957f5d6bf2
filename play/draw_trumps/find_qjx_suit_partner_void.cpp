#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// A side suit of Q-J-x in the leader's hand with partner void, after the king
// or the ace has been played and the next card played is below the king:
// ChosenSuit.
bool FindQJxSuitPartnerVoid()
{
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        if (!HoldsExactly(CurSeat, s, 3) || OwnTop(s, 1) != kQueen || OwnTop(s, 2) != kJack) continue;
        if (HoldsAtLeast(p, s, 1)) continue;
        if (PlayedRankOf(s, 1) < kKing || PlayedRankOf(s, 2) >= kKing) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
