#include "bidding/common/reads.h"
#include "bidding/notrump/entries.h"

namespace kestrix {

WideChar UnbidSideSuit()
{
    TCallRec first = kEmptyCall, third = kEmptyCall;
    SideFirstBid(first);
    SideThirdBid(third);
    const WideChar voidSuit = SuitOfLength(0);
    const WideChar singleton = SuitOfLength(1);
    for (const WideChar s : {'s', 'h', 'c', 'd'})
        if (s != first.Strain && s != third.Strain && s != voidSuit && s != singleton) return s;
    return 'b';
}

} // namespace kestrix
