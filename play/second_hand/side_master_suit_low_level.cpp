#include "play/second_hand/side_master_suit_low_level.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool SideMasterSuitLowLevel()
{
    if (!IsSeat(CurSeat) || Auction.Contract.Level >= '4') return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (!SideHasMasterCard() || RankOf(partner, s, 2) > kNine || PlayedRankOf(s, 9) != 0) continue;
        return true;
    }
    return false;
}

} // namespace kestrix
