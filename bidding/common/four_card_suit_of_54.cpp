#include "bidding/common/four_card_suit_of_54.h"

#include "core/hand_shape.h"
#include "core/sides.h"

namespace kestrix {

WideChar FourCardSuitOf54()
{
    if (!IsFiveFour()) return '0';
    TCallRec last;
    SideLastCall(last);
    for (i32 s : {kSpades, kHearts, kDiamonds, kClubs}) {
        const WideChar letter = SuitToLetter(s);
        if (HandSuitLen(s) == 4 && letter != last.Strain) return letter;
    }
    return '0';
}

} // namespace kestrix
