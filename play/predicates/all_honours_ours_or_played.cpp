#include "play/predicates/all_honours_ours_or_played.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

// Each of the ace, king, queen and jack of CurSuit is the side's or played:
// exactly four cards jack or higher among the top four of each hand and the
// four highest cards gone.
bool AllHonoursOursOrPlayed()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 p = PartnerOf(CurSeat);
    i32 n = 0;
    for (i32 k = 1; k <= 4; ++k)
        n += (OwnTop(CurSuit, k) >= kJack) + (RankOf(p, CurSuit, k) >= kJack) + (PlayedRankOf(CurSuit, k) >= kJack);
    return n == 4;
}

} // namespace kestrix
