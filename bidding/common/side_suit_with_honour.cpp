#include "bidding/common/side_suit_with_honour.h"

#include "core/hand_shape.h"
#include "core/sides.h"

namespace kestrix {

bool FindSideSuitWithHonour()
{
    TCallRec fourth;
    SideFourthBid(fourth);
    const WideChar agreed = SideAgreedSuit();
    for (i32 s : {kSpades, kHearts, kClubs, kDiamonds}) {
        const WideChar letter = SuitToLetter(s);
        if (letter == fourth.Strain || letter == agreed) continue;
        if (HandSuitLen(s) >= 3 && HandRank(s, 1) >= kJack) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
