#include "bidding/common/other_suits.h"

#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

WideChar OtherBiddableSuitChar()
{
    i32 main = LetterToSuit(TopOfEqualLongSuits());
    if (main < 1) main = SideFirstBidSuit();
    const i32 agreed = SideAgreedSuitNum();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == main || s == agreed) continue;
        // A four-card suit needs the jack or better on top; a shorter one is
        // never a further biddable suit.
        if (HandSuitLen(s) >= 5 || (HandSuitLen(s) >= 4 && HandRank(s, 1) >= kJack)) return SuitToLetter(s);
    }
    return 'b';
}

} // namespace kestrix
