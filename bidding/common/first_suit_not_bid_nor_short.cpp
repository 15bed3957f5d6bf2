#include "bidding/common/first_suit_not_bid_nor_short.h"

#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix {

WideChar FirstSuitNotBidNorShort()
{
    TCallRec first{};
    TCallRec third{};
    SideFirstBid(first);
    SideThirdBid(third);
    const WideChar firstVoid = SuitOfLength(0);
    const WideChar firstSingleton = SuitOfLength(1);
    for (const WideChar s : {'s', 'h', 'c', 'd'}) {
        if (s == first.Strain || s == third.Strain || s == firstVoid || s == firstSingleton) continue;
        return s;
    }
    return 'b';
}

} // namespace kestrix
