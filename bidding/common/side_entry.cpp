#include "bidding/common/side_entry.h"

namespace kestrix {

void ClearSideFirstBid()
{
    if (BidSeat == kNorth || BidSeat == kSouth) Auction.FirstBidNS = kEmptyCall;
    else if (BidSeat == kEast || BidSeat == kWest) Auction.FirstBidEW = kEmptyCall;
}

} // namespace kestrix
