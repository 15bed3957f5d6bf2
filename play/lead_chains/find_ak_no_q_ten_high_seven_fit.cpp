#include "play/lead_chains/lead_dispatcher_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// An untouched side suit of a seven-card fit dealt A-K without the queen to
// the side, in which the leader's third card and partner's top card are the
// ten or better. ChosenSuit; CurSuit restored.
bool FindAKNoQTenHighSevenFit()
{
    CursorScope keep(CurSuit);
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        CurSuit = s;
        if (!NothingPlayedInSuit(s) || OwnRank(s, 3) < kTen || RankOf(p, s, 1) < kTen) continue;
        if (!SideDealtTopHonours(s, true) || SideDealtTopHonours(s, false) || CombinedSuitLen() != 7) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
