#include "play/notrump/partner_top_next_below_master.h"

#include "play/predicates/card_ranks.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// The rank that caps the run of played top cards of CurSuit (see above).
i32 PlayedRunFloor(i32 own, i32 partner)
{
    if (PlayedRankOf(CurSuit, 1) != kAce) return 0;
    if (own == kKing || partner == kKing) return kAce;
    i32 k = 1;
    while (k < 13 && PlayedRankOf(CurSuit, k + 1) != 0 && PlayedRankOf(CurSuit, k + 1) == PlayedRankOf(CurSuit, k) - 1) ++k;
    return k == 1 ? 0 : PlayedRankOf(CurSuit, k);
}

} // namespace

bool PartnerTopNextBelowMaster()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 p1 = RankOf(PartnerOf(CurSeat), CurSuit, 1);
    const i32 c1 = RankOf(CurSeat, CurSuit, 1);
    if (p1 == 0) return false;
    const i32 r = PlayedRunFloor(c1, p1);
    if (p1 == r - 2) return true;
    if (c1 == kAce || p1 == kAce || r != 0 || p1 < kQueen) return false;
    return p1 == c1 + 1 || p1 == c1 - 1;
}

} // namespace kestrix
