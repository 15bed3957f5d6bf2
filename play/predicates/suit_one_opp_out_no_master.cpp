#include "play/predicates/suit_one_opp_out_no_master.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool SuitOneOppOutNoMaster()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!HoldsAtLeast(CurSeat, s, 1) || SideHasMasterCard()) continue;
        if (OppOutOfCurSuit() && !BothOppsOutOfSuit()) return true;
    }
    return false;
}

} // namespace kestrix
