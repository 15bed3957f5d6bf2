#include "bidding/notrump/nt_pickers.h"

#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix {

WideChar UnbidSuitNotShort()
{
    TCallRec first, third;
    SideFirstBid(first);
    SideThirdBid(third);
    const WideChar firstVoid = SuitOfLength(0), firstSingleton = SuitOfLength(1);
    for (i32 s : {kSpades, kHearts, kClubs, kDiamonds}) {
        const WideChar l = SuitToLetter(s);
        if (l != first.Strain && l != third.Strain && l != firstVoid && l != firstSingleton) return l;
    }
    return 'b';
}

} // namespace kestrix
