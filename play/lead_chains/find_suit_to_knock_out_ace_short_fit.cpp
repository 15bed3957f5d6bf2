#include "play/lead_chains/lead_dispatcher_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"

namespace kestrix {

// A side suit of fewer than six together, held by the leader, in which only
// the ace is out above the ten (king, queen and jack with the side), while
// another short fit holds a top winner: that suit is noted (NoMasterSuit) and
// this one becomes the active plan to knock out the ace. ChosenSuit; CurSuit
// restored.
bool FindSuitToKnockOutAceShortFit()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        CurSuit = s;
        if (!OwnHoldsAtLeast(s, 1) || RankAccountedFor(kAce)) continue;
        if (!RankAccountedFor(kKing) || !RankAccountedFor(kQueen) || !RankAccountedFor(kJack)) continue;
        if (CombinedSuitLen() >= 6 || !FindShortFitTopWinnerSuit()) continue;
        NoMasterSuit = ChosenSuit;
        ChosenSuit = s;
        PlanSuits[0] = s;
        PlanActiveF = true;
        PlanHoldF = false;
        return true;
    }
    return false;
}

} // namespace kestrix
