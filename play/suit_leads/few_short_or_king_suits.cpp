#include "play/suit_leads/entries.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

// Fewer than three suits where the dealt hand and partner are both short
// (two or fewer), or both three long with a king first or second in either.
bool FewShortOrKingSuits()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        const i32 pard = HeldCount(p, s);
        i32 dealt = 0;
        while (dealt < 13 && BidHand[s][dealt + 1].Rank != 0) ++dealt;
        const bool king = BidHand[s][1].Rank == kKing || BidHand[s][2].Rank == kKing || RankOf(p, s, 1) == kKing ||
                          RankOf(p, s, 2) == kKing;
        n += (dealt <= 2 && pard <= 2) || (dealt >= 3 && pard >= 3 && king);
    }
    return n < 3;
}

} // namespace kestrix
