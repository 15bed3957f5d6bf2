#include "play/notrump/side_nines_in_top_four.h"

#include "play/predicates/card_ranks.h"

namespace kestrix {

// Also asked as SideNinePlusCountIs.
bool SideNinesInTopFour(i32 suit, bool three)
{
    if (!IsSeat(CurSeat) || !IsSuit(suit)) return false;
    const i32 p = PartnerOf(CurSeat);
    i32 n = 0;
    for (i32 k = 1; k <= 4; ++k) {
        if (RankOf(CurSeat, suit, k) >= kNine) ++n;
        if (RankOf(p, suit, k) >= kNine) ++n;
    }
    return n == (three ? 3 : 4);
}

} // namespace kestrix
