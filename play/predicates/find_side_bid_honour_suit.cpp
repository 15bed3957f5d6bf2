#include "play/predicates/find_side_bid_honour_suit.h"

#include "play/predicates/play_analyses.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

void FindSideBidHonourSuit(TCallRec& call)
{
    call = TCallRec{'0', '0', '0'};
    if (!IsSeat(CurSeat)) return;
    const i32 seats[2] = {CurSeat, PartnerOf(CurSeat)};
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        for (const i32 seat : seats) {
            if (!IsSeat(LetterToSeat(BidSuitOf(seat, s))) || RankOf(seat, s, 1) < kJack) continue;
            call.Strain = SuitToLetter(s);
            return;
        }
    }
}

} // namespace kestrix
