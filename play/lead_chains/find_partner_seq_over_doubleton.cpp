#include "play/lead_chains/lead_dispatcher_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// A side suit in which partner holds four or more headed by Q-J or J-10 and
// the leader exactly two below the jack. ChosenSuit; CurSuit and CurSeat
// restored.
bool FindPartnerSeqOverDoubleton()
{
    CursorScope keep(CurSuit, CurSeat);
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        CurSuit = s;
        const i32 top = RankOf(p, s, 1);
        if (!HoldsAtLeast(p, s, 4) || (top != kQueen && top != kJack) || RankOf(p, s, 2) != top - 1) continue;
        if (!HoldsExactly(CurSeat, s, 2) || OwnRank(s, 1) >= kJack) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
