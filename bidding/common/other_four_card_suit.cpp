#include "bidding/common/other_four_card_suit.h"

#include "core/hand_shape.h"
#include "core/sides.h"

namespace kestrix {

WideChar OtherFourCardSuit()
{
    const i32 first = SideFirstBidSuit();
    for (i32 suit = kSpades; suit <= kDiamonds; ++suit)
        if (suit != first && HandSuitLen(suit) >= 4) return SuitToLetter(suit);
    return 'b';
}

} // namespace kestrix
