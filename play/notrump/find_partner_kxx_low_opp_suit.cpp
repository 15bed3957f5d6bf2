#include "play/notrump/find_partner_kxx_low_opp_suit.h"

#include "core/auction_position.h"
#include "core/sides.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// Also asked as PartnerKingFreshSuitNotLhoBid.
bool FindPartnerKxxLowOppSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    i32 lhoSuit = 0;
    if (OppFirstBidByLHO()) {
        TCallRec bid;
        OppFirstBid(bid);
        lhoSuit = SuitOfStrainLetter(bid.Strain);
    }
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == lhoSuit || PlayedCountOf(s) != 0) continue;
        if (RankOf(p, s, 1) != kKing || !HoldsAtLeast(p, s, 2) || RankOf(p, s, 2) >= kJack) continue;
        if (!HoldsAtLeast(CurSeat, s, 2) || RankOf(CurSeat, s, 1) >= kJack) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
