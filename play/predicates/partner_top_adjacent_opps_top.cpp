#include "play/predicates/partner_top_adjacent_opps_top.h"

#include "core/cursor_scope.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool PartnerTopAdjacentOppsTop()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        const i32 mine = RankOf(CurSeat, s, 1), his = RankOf(p, s, 1);
        if (his == 0) continue;
        CurSuit = s;
        const bool besideMaster = mine != 0 && HasMasterIn(s) && (his == mine - 1 || his == mine + 1);
        const bool kingOverBareAce = mine == kKing && his == kAce && HoldsExactly(p, s, 1);
        if ((besideMaster || kingOverBareAce) && PartnerShorterInSuit()) return true;
        // The card just above the highest card played: the next one to win.
        const i32 high = PlayedRankOf(s, 1);
        if (high != 0 && his == high + 1 && HoldsAtLeast(p, s, 2)) return true;
    }
    return false;
}

} // namespace kestrix
