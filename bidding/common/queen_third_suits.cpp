#include "bidding/common/queen_third_suits.h"

#include "bidding/common/reads.h"

namespace kestrix {

i32 CountQueenThirdSuits()
{
    i32 count = 0;
    for (i32 suit = kSpades; suit <= kDiamonds; ++suit)
        if (RankAt(suit, 3) == kQueen) ++count;
    return count;
}

} // namespace kestrix
