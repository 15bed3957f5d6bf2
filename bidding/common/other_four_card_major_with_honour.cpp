#include "bidding/common/other_four_card_major_with_honour.h"

#include "core/hand_shape.h"
#include "core/sides.h"

namespace kestrix {

WideChar OtherFourCardMajorWithHonour()
{
    WideChar main = TopOfEqualLongSuits();
    if (main == '0') {
        TCallRec first;
        SideFirstBid(first);
        main = first.Strain;
    }
    TCallRec third;
    SideThirdBid(third);
    for (WideChar m : {'s', 'h'}) {
        if (m == main || m == third.Strain) continue;
        const i32 s = LetterToSuit(m);
        if (HandSuitLen(s) >= 4 && HandRank(s, 1) >= kJack) return m;
    }
    return 'b';
}

} // namespace kestrix
