#include "bidding/notrump/entries.h"

#include "core/sides.h"

namespace kestrix {

bool SideBidsThreeSuits()
{
    TCallRec second, fourth, sixth;
    SideSecondBid(second);
    SideFourthBid(fourth);
    SideSixthBid(sixth);
    const WideChar a = second.Strain, b = fourth.Strain, c = sixth.Strain;
    return a != b && a != c && b != c && a != 't' && b != 't' && c != 't';
}

} // namespace kestrix
