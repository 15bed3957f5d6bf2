#include "core/cursor_scope.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// In a suit contract, the first suit the leader holds, dealt below the king
// on top, with four or more cards between the hands, in which partner is void
// and can ruff: 0 when none (always in notrump). CurSuit restored.
i32 FindSideSuitPartnerCanRuff()
{
    if (!SuitContract) return 0;
    CursorScope keep(CurSuit);
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsAtLeast(CurSeat, s, 1) || DealtRankOf(s, 1) >= kKing) continue;
        CurSuit = s;
        if (CombinedSuitLen() < 4) continue;
        if (HoldsAtLeast(p, s, 1) || !HoldsAtLeast(p, DealState.TrumpSuit, 1)) continue;
        return s;
    }
    return 0;
}

} // namespace kestrix
