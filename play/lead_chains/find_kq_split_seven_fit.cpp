#include "play/lead_chains/lead_dispatcher_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// A side suit of seven or more together with the queen or better on top in
// both hands, the ace out: the leader dealt at most two and holding exactly
// two, the second below the ten, and partner's second card the ten or
// better. ChosenSuit; CurSuit restored.
bool FindKQSplitSevenFit()
{
    CursorScope keep(CurSuit);
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        CurSuit = s;
        if (CombinedSuitLen() < 7 || OwnRank(s, 1) < kQueen || RankOf(p, s, 1) < kQueen) continue;
        if (DealtCountOf(s) > 2 || RankOf(p, s, 2) < kTen) continue;
        if (!HoldsExactly(CurSeat, s, 2) || OwnRank(s, 2) >= kTen || RankAccountedFor(kAce)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
