#include "play/lead_chains/lead_dispatcher_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

#include "play/predicates/rule_memory.h"

namespace kestrix {

// An untouched suit (trumps too) of fewer than six together in which partner
// holds three or more headed by the king and the leader exactly two, the
// second the ten, the ace and queen both out. ChosenSuit and a pending lead
// plan (PlanLeadF); CurSuit restored.
bool FindJTDoubletonUnderPartnerKing()
{
    CursorScope keep(CurSuit);
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (RankOf(p, s, 1) != kKing || !HoldsAtLeast(p, s, 3)) continue;
        if (!HoldsExactly(CurSeat, s, 2) || OwnRank(s, 2) != kTen || !NothingPlayedInSuit(s)) continue;
        if (RankAccountedFor(kAce) || RankAccountedFor(kQueen) || CombinedSuitLen() >= 6) continue;
        ChosenSuit = s;
        PlanLeadF = true;
        return true;
    }
    return false;
}

} // namespace kestrix
