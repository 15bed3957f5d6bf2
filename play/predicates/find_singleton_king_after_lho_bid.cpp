#include "play/predicates/find_singleton_king_after_lho_bid.h"

#include "core/auction_position.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindSingletonKingAfterLhoBid()
{
    if (!IsSeat(CurSeat) || !OppFirstBidByLHO() || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (RankOf(CurSeat, s, 1) != kKing || PlayedRankOf(s, 1) != 0) return false;
    if (RankOf(PartnerOf(CurSeat), s, 1) >= kKing) return false;
    CurSuit = s;
    return true;
}

} // namespace kestrix
