#include "play/notrump/side_holds_all_but_king.h"

#include "core/state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

bool SideHoldsAllButKingNineUp()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    i32 count = 0;
    for (i32 seat : {CurSeat, PartnerOf(CurSeat)})
        for (i32 k = 1; k <= 5; ++k) {
            const i32 r = RankOf(seat, CurSuit, k);
            if (r >= kNine && r != kKing) ++count;
        }
    if (count == 5) return true;
    if (count != 4) return false;
    const i32 first = TrickPos == 1 ? PlayedRankOf(CurSuit, 1) : CurrentTrick[1].Rank;
    return first >= kNine;
}

} // namespace kestrix
