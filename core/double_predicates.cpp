#include "core/double_predicates.h"

#include "core/state.h"

namespace kestrix {

bool SideMadeTakeoutDbl()
{
    if (BidSeat == 1 || BidSeat == 3) return Auction.DblFlagNS;
    if (BidSeat == 2 || BidSeat == 4) return Auction.DblFlagEW;
    return false;
}

bool OppOpenedStrongTwo()
{
    if (BidSeat == 1 || BidSeat == 3) return Auction.StrongTwoOpenedEW;
    if (BidSeat == 2 || BidSeat == 4) return Auction.StrongTwoOpenedNS;
    return false;
}

} // namespace kestrix
