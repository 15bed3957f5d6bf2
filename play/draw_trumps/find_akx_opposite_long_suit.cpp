#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// An untouched side suit of A-K-x (x below the queen) in the leader's hand
// opposite partner's five or more headed below the jack: ChosenSuit.
bool FindAKxOppositeLongSuit()
{
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s) || !NothingPlayedInSuit(s)) continue;
        if (OwnTop(s, 2) != kKing || OwnTop(s, 3) == 0 || OwnTop(s, 3) >= kQueen) continue;
        if (!HoldsAtLeast(p, s, 5) || RankOf(p, s, 1) >= kJack) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
