#include "play/lead_chains/ace_jack_suit_plan.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool AceJackSuitPlan()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    const bool trumpsToo = !IsSuit(t) || TrumpsAllAccounted();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t && !trumpsToo) continue;
        if (RankOf(CurSeat, s, 1) != kAce || !HoldsAtLeast(CurSeat, s, 2) || RankOf(p, s, 1) != kJack ||
            !HoldsAtLeast(p, s, 2) || PlayedRankOf(s, 1) != 0 || CombinedSuitLenOf(s) >= 7 ||
            RankAccountedForInSuit(s, kKing) || RankAccountedForInSuit(s, kQueen))
            continue;
        PlanSuits[0] = s;
        PlanActiveF = true;
        LeadPlan.DeclSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
