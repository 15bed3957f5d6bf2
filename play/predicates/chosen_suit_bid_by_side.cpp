#include "play/predicates/chosen_suit_bid_by_side.h"

#include "play/predicates/play_analyses.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

i32 ChosenSuitBidBySide()
{
    const i32 s = ChosenSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return 0;
    for (i32 seat : {CurSeat, PartnerOf(CurSeat)}) {
        // A cell holds the bidder's letter; '0' (or a cleared 0) is no bid.
        const WideChar c = BidSuitOf(seat, s);
        if (c != '0' && c != 0) return s;
    }
    return 0;
}

} // namespace kestrix
