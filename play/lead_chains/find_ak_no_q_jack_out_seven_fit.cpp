#include "play/lead_chains/lead_dispatcher_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// An untouched side suit of seven cards now between the hands, dealt A-K
// without the queen to the side, the opponents holding the jack but neither
// the ten nor the nine. ChosenSuit; CurSuit restored.
bool FindAKNoQJackOutSevenFit()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        CurSuit = s;
        if (!NothingPlayedInSuit(s) || !SideDealtTopHonours(s, true) || SideDealtTopHonours(s, false)) continue;
        if (RankAccountedFor(kJack) || !RankAccountedFor(kTen) || !RankAccountedFor(kNine)) continue;
        if (SideSuitLenOf(s) != 7) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
