#include "play/predicates/side_holds_all_but_king_nine_up.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

namespace {

i32 CountAllButKingNineUp(i32 seat)
{
    i32 n = 0;
    for (i32 k = 1; k <= 5; ++k) {
        const i32 r = RankOf(seat, CurSuit, k);
        if (r >= kNine && r != kKing) ++n;
    }
    return n;
}

} // namespace

bool SideHoldsAllButKingNineUp()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 n = CountAllButKingNineUp(CurSeat) + CountAllButKingNineUp(PartnerOf(CurSeat));
    if (n == 5) return true;
    const i32 first = TrickPos == 1 ? PlayedRankOf(CurSuit, 1) : CurrentTrick[1].Rank;
    return n == 4 && first >= kNine;
}

} // namespace kestrix
