#include "play/predicates/both_void_live_suit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool BothVoidLiveSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == PlanSuits[0] || PlayedCountOf(s) >= 9) continue;
        if (OwnHoldsAtLeast(s, 1) || PartnerHoldsAtLeast(s, 1)) continue;
        CurSuit = s;
        if (!SideHasMasterCard()) return true;
    }
    return false;
}

} // namespace kestrix
