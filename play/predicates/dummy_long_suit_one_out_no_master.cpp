#include "play/predicates/dummy_long_suit_one_out_no_master.h"

#include "play/predicates/short_reads.h"
#include "core/cursor_scope.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/side_suit_finders.h"

namespace kestrix {

bool DummyLongSuitOneOutNoMaster()
{
    const i32 s = DummyShape.LongSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    if (!OwnHoldsAtLeast(s, 3) || PlayedCount(false) + SideSuitLen() != 12 || SideHasMasterCard()) return false;
    if (CountSideMasterSuits(false) < 3 || !HasEntrySuitOutside(false)) return false;
    PlanSuits[0] = s;
    return true;
}

} // namespace kestrix
