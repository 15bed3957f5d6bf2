// The side's unbid suit: the first of spades, hearts, diamonds and clubs
// that none of the side's first three bids names.
#include "bidding/late_rounds/entries.h"
#include "core/sides.h"

namespace kestrix {

WideChar SideUnbidSuit()
{
    TCallRec first{}, second{}, third{};
    SideFirstBid(first);
    SideSecondBid(second);
    SideThirdBid(third);
    for (const WideChar suit : {'s', 'h', 'd', 'c'})
        if (first.Strain != suit && second.Strain != suit && third.Strain != suit) return suit;
    return 'b';
}

} // namespace kestrix
