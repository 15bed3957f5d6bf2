#include "play/predicates/side_holds_all_top_five.h"

#include "core/state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

bool SideHoldsAllTopFive()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 partner = PartnerOf(CurSeat);
    i32 high = 0;
    for (i32 k = 1; k <= 5; ++k) {
        high += RankOf(CurSeat, CurSuit, k) >= kTen;
        high += RankOf(partner, CurSuit, k) >= kTen;
        high += PlayedRankOf(CurSuit, k) >= kTen;
    }
    return high == 5;
}

} // namespace kestrix
