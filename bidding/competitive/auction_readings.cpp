#include "bidding/competitive/auction_readings.h"

#include "core/conventions.h"
#include "core/sides.h"

namespace kestrix {

bool SideSecondBidBenj2D()
{
    TCallRec second{' ', ' ', ' '}, first{' ', ' ', ' '};
    SideSecondBid(second);
    SideFirstBid(first);
    const bool twoDiamonds = (second.Level == '2' && second.Strain == 'd') || second.By == ' ' || second.By == 0;
    return twoDiamonds && IsConvOn("BenjF") && first.Strain == 'c';
}

} // namespace kestrix
