#include "core/cursor_scope.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// Some untouched side suit of at most six cards between the two hands in
// which the leader holds exactly three with the queen third. CurSuit restored.
bool LeaderAKQShortFit()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        CurSuit = s;
        if (CombinedSuitLen() > 6 || !NothingPlayedInSuit(s)) continue;
        if (HoldsExactly(CurSeat, s, 3) && OwnTop(s, 3) == kQueen) return true;
    }
    return false;
}

} // namespace kestrix
