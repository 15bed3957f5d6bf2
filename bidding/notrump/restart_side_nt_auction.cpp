#include "bidding/notrump/restart_side_nt_auction.h"

#include "core/sides.h"
#include "core/state.h"

namespace kestrix {

void RestartSideNTAuction()
{
    TCallRec first;
    SideFirstBid(first);
    const TCallRec restarted{first.Level, 't', first.By};
    if (IsNorthSouth(BidSeat)) {
        Auction.LastCallNS = restarted;
        DealState.RoundNS = 1;
    } else if (IsEastWest(BidSeat)) {
        Auction.LastCallEW = restarted;
        DealState.RoundEW = 1;
    }
}

} // namespace kestrix
