#include "core/cursor_scope.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// An untouched side suit of six cards between the two hands in which partner
// holds exactly three with the queen third: ChosenSuit. CurSuit restored.
bool FindSixFitPartnerAKQ()
{
    CursorScope keep(CurSuit);
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        CurSuit = s;
        if (CombinedSuitLen() != 6 || !NothingPlayedInSuit(s)) continue;
        if (!HoldsExactly(p, s, 3) || RankOf(p, s, 3) != kQueen) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
