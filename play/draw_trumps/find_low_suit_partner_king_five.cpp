#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// A side suit untouched so far in which the leader holds only low cards
// (below the nine) and partner holds five or more headed by the king.
bool FindLowSuitPartnerKingFive()
{
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        if (OwnTop(s, 1) == 0 || OwnTop(s, 1) >= kNine) continue;
        if (RankOf(p, s, 1) != kKing || !HoldsAtLeast(p, s, 5)) continue;
        if (!NothingPlayedInSuit(s)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
