#include "play/notrump/partner_queen_third_long_suit.h"

#include "play/predicates/short_reads.h"
#include "play/predicates/trick_one_tests.h"

namespace kestrix {

bool PartnerQueenThirdLongSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 s = CurSuit;
    if (PartnerRankOf(s, 3) != kQueen || !PartnerHoldsAtLeast(s, 5)) return false;
    const i32 fourth = PartnerRankOf(s, 4);
    if (fourth >= OwnRank(s, 1) || fourth <= OwnRank(s, 4)) return false;
    if (RankAccountedForInSuit(s, kJack)) return false;
    SeatSuitMemo.Seat = CurSeat;
    SeatSuitMemo.Suit = s;
    return true;
}

} // namespace kestrix
