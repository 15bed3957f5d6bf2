#include "core/cursor_scope.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// A side suit both hands hold, neither with a second card of queen or
// higher, in which the side holds no master. CurSuit restored.
bool HasLowSharedSuitNoMaster()
{
    CursorScope keep(CurSuit);
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        if (!HoldsAtLeast(CurSeat, s, 1) || !HoldsAtLeast(p, s, 1)) continue;
        if (OwnTop(s, 2) >= kQueen || RankOf(p, s, 2) >= kQueen) continue;
        CurSuit = s;
        if (!SideHasMasterCard()) return true;
    }
    return false;
}

} // namespace kestrix
