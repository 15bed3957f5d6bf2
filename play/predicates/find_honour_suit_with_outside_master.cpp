#include "play/predicates/find_honour_suit_with_outside_master.h"

#include "play/predicates/short_reads.h"
#include "core/cursor_scope.h"

namespace kestrix {

bool FindHonourSuitWithOutsideMaster()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    i32 found = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (OwnRank(s, 1) < kQueen || OwnRank(s, 2) < kNine || !OwnHoldsAtLeast(s, 3)) continue;
        if (PartnerTop(s, 2) < kQueen || PartnerTop(s, 3) < kNine || !PartnerHoldsAtLeast(s, 5)) continue;
        if (!NothingPlayedInSuit(s) || RankAccountedFor(kJack)) continue;
        bool masterElsewhere = false;
        for (i32 t = 1; t <= 4 && !masterElsewhere; ++t) masterElsewhere = t != s && HasMasterIn(t);
        if (masterElsewhere) found = s;
    }
    if (found == 0) return false;
    ChosenSuit = found;
    PlanSuits[0] = found;
    PlanActiveF = true;
    return true;
}

} // namespace kestrix
