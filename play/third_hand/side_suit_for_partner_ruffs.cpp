#include "play/third_hand/side_suit_for_partner_ruffs.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool SideSuitForPartnerRuffs()
{
    if (!IsSeat(CurSeat) || !SuitContract) return false;
    CursorScope keep(CurSuit);
    const i32 trump = DealState.TrumpSuit;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == trump || RankOf(CurSeat, s, 2) == 0 || RankOf(partner, s, 1) != 0) continue;
        CurSuit = s;
        if (HeldCount(partner, trump) > BidSeatCurSuitLen()) continue;
        if (LhoOutOfSuit() || SideHasMasterCard()) continue;
        return true;
    }
    return false;
}

} // namespace kestrix
