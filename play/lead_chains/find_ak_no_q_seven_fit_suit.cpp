#include "play/lead_chains/lead_dispatcher_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// An untouched side suit of a seven-card fit the side was dealt A-K without
// the queen, the jack accounted for, the leader holding three cards (the
// held counters: declarer's when dummy leads) and partner at most four, not
// the side's marked long suit. The suit, 0 for none; nothing written, CurSuit
// restored.
i32 FindAKNoQSevenFitSuit()
{
    CursorScope keep(CurSuit);
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        CurSuit = s;
        if (!NothingPlayedInSuit(s) || !OwnHoldsAtLeast(s, 1) || CombinedSuitLen() != 7) continue;
        if (HoldsAtLeast(p, s, 5) || BidSeatCurSuitLen() != 3 || IsCurSuitSideLong()) continue;
        if (!SideDealtTopHonours(s, true) || SideDealtTopHonours(s, false) || !RankAccountedFor(kJack)) continue;
        return s;
    }
    return 0;
}

} // namespace kestrix
