#include "play/lead_chains/lead_dispatcher_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// An untouched side suit in which the opponents hold the ace and king and
// none of the queen, jack, ten and nine, the leader dealt four or more cards
// and partner holding four or more. ChosenSuit; CurSuit restored.
bool FindSuitToKnockOutAK()
{
    CursorScope keep(CurSuit);
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        CurSuit = s;
        if (!NothingPlayedInSuit(s) || RankAccountedFor(kAce) || RankAccountedFor(kKing)) continue;
        if (!RankAccountedFor(kQueen) || !RankAccountedFor(kJack) || !RankAccountedFor(kTen) || !RankAccountedFor(kNine))
            continue;
        if (DealtCountOf(s) < 4 || !HoldsAtLeast(p, s, 4)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
