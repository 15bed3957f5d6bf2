#include "bidding/common/three_queen_or_void_suits.h"

#include "bidding/common/reads.h"
#include "core/sides.h"

namespace kestrix {

bool ThreeQueenOrVoidSuits()
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 0 || HandRank(s, 2) == kQueen || HandRank(s, 3) == kQueen) ++n;
    const i32 agreed = SideAgreedSuitNum();
    const bool topThree = IsSuit(agreed) && HandRank(agreed, 1) == kAce && HandRank(agreed, 2) == kKing &&
                          HandRank(agreed, 3) == kQueen;
    return n == 3 && !topThree;
}

} // namespace kestrix
