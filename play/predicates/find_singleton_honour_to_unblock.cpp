#include "play/predicates/find_singleton_honour_to_unblock.h"

#include "core/cursor_scope.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindSingletonHonourToUnblock()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsExactly(CurSeat, s, 1) || OwnRank(s, 1) < kQueen) continue;
        CurSuit = s;
        if (!PartnerLongerInSuit() || !IsCurSuitSideLong() || !PartnerTopIsWinner(false)) continue;
        if (!SideDealtTopHonours(s, false) || !RankAccountedForInSuit(s, kJack)) continue;
        ChosenSuit = s;
        PlanLeadF = true;
        return true;
    }
    return false;
}

} // namespace kestrix
