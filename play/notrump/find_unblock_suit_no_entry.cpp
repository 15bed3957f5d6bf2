#include "play/notrump/find_unblock_suit_no_entry.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindUnblockSuitNoEntry()
{
    if (!IsSeat(CurSeat)) return false;
    ChosenSuit = CurSuit;
    if (FindPartnerEntry(true)) return false;
    const i32 skip = CurSuit;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == skip || !HoldsExactly(CurSeat, s, 2) || OwnRank(s, 1) < kQueen || OwnRank(s, 2) < kSeven) continue;
        if (!PartnerHoldsAtLeast(s, 4) || PartnerTop(s, 1) < kQueen || PartnerTop(s, 4) < kSeven) continue;
        CurSuit = s;
        if (SideHasMasterCard()) continue;
        SetDeclarerLeadPlan(CurSeat, s, true);
        PlanSuits[0] = s;
        FinesseSuit = s;
        PlanLeadF = true;
        PlanActiveF = true;
        return true;
    }
    return false;
}

} // namespace kestrix
