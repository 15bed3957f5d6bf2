#include "bidding/common/unbid_side_suit.h"

#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix {

WideChar UnbidSideSuit()
{
    TCallRec first, third;
    SideFirstBid(first);
    SideThirdBid(third);
    const WideChar firstVoid = SuitOfLength(0);
    const WideChar firstSingleton = SuitOfLength(1);
    for (WideChar x : {'s', 'h', 'c', 'd'}) {
        if (x == first.Strain || x == third.Strain || x == firstVoid || x == firstSingleton) continue;
        return x;
    }
    return 'b';
}

} // namespace kestrix
