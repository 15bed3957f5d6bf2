#include "bidding/notrump/opp_transfer_suit.h"

#include "core/sides.h"

namespace kestrix {

i32 OppTransferShownSuit()
{
    TCallRec first;
    OppFirstBid(first);
    switch (first.Strain) {
    case 'c': return kDiamonds;
    case 'd': return kHearts;
    case 'h': return kSpades;
    case 's': return kClubs;
    default: return 0;
    }
}

} // namespace kestrix
