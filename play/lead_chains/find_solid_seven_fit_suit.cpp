#include "play/lead_chains/lead_dispatcher_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// A suit of seven or more together (trumps too) in which the side holds
// A-K-Q-J-10 with partner holding four of them or all five: partner's fifth
// card is the ten, or partner's fourth card and the leader's top card are the
// ten or better. ChosenSuit; CurSuit restored.
bool FindSolidSevenFitSuit()
{
    CursorScope keep(CurSuit);
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (CombinedSuitLen() < 7) continue;
        if (RankOf(p, s, 5) != kTen && (RankOf(p, s, 4) < kTen || OwnRank(s, 1) < kTen)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
