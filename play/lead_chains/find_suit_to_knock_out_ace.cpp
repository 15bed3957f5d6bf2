#include "play/lead_chains/lead_dispatcher_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// A side suit of six or more together, held by the leader, in which the
// opponents hold the ace but none of the king and queen, nor the jack (or
// else neither the ten nor the nine): leading it knocks out the ace.
// ChosenSuit; CurSuit restored.
bool FindSuitToKnockOutAce()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        CurSuit = s;
        if (RankAccountedFor(kAce) || !RankAccountedFor(kKing) || !RankAccountedFor(kQueen)) continue;
        if (!RankAccountedFor(kJack) && !(RankAccountedFor(kTen) && RankAccountedFor(kNine))) continue;
        if (!OwnHoldsAtLeast(s, 1) || CombinedSuitLen() < 6) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
