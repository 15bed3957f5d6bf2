#include "play/predicates/find_side_bid_honour_suit.h"

#include "play/predicates/play_analyses.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

void FindSideBidHonourSuit(TCallRec& call)
{
    call.Level = call.Strain = call.By = '0';
    if (!IsSeat(CurSeat)) return;
    const i32 seats[2] = {CurSeat, PartnerOf(CurSeat)};
    for (i32 s = 1; s <= 4; ++s)
        for (i32 seat : seats)
            // A cell holds the bidder's letter; '0' (or a cleared 0) is no bid.
            if (BidSuitOf(seat, s) != '0' && BidSuitOf(seat, s) != 0 && RankOf(seat, s, 1) >= kJack) {
                call.Strain = SuitToLetter(s);
                return;
            }
}

} // namespace kestrix
