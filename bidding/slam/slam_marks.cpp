#include "bidding/slam/slam_marks.h"

#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

bool PartnerBid4NT()
{
    const WideChar partner = PartnerLetter();
    TCallRec cells[7];
    SideFirstBid(cells[0]);
    SideSecondBid(cells[1]);
    SideThirdBid(cells[2]);
    SideFourthBid(cells[3]);
    SideFifthBid(cells[4]);
    SideSixthBid(cells[5]);
    SideSeventhBid(cells[6]);
    for (const TCallRec& c : cells)
        if (c.Level == '4' && c.Strain == 't' && c.By == partner) return true;
    return false;
}

void SetSideAcesShown(i32 count)
{
    if (BidSeat == 1 || BidSeat == 3) Auction.AcesShownNS = count;
    else if (BidSeat == 2 || BidSeat == 4) Auction.AcesShownEW = count;
}

void SetSideKingsShown(i32 count)
{
    if (BidSeat == 1 || BidSeat == 3) Auction.KingsShownNS = count;
    else if (BidSeat == 2 || BidSeat == 4) Auction.KingsShownEW = count;
}

} // namespace kestrix
