#include "play/predicates/find_three_three_no_master_suit.h"

#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "core/cursor_scope.h"
#include "play/predicates/holding_terms.h"

namespace kestrix {

bool FindThreeThreeNoMasterSuit()
{
    const i32 ls = DummyShape.LongSuit;
    if (!IsSeat(CurSeat) || !IsSuit(ls)) return false;
    CursorScope keep(CurSuit);
    CurSuit = ls;
    if (OwnHoldsAtLeast(ls, 1) || CountedSuitLen(true) + PlayedCount(false) != 13) return false;
    const i32 dummy = DummySeat();
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!NothingPlayedInSuit(s) || DealtCountOf(s) != 3 || DealtRankOf(s, 2) < kNine) continue;
        if (HeldCountChecked(dummy, s) != 3 || RankOf(dummy, s, 2) < kNine || SideHasMasterCard()) continue;
        // Untouched and dealt three: the second card is still held.
        ChosenSuit = s;
        ChosenCardIdx = 2;
        PlanLeadF = true;
        return true;
    }
    return false;
}

} // namespace kestrix
