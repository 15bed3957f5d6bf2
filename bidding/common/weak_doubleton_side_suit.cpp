#include "bidding/common/opening_hand_tests.h"
#include "core/hand_shape.h"
#include "core/state.h"

namespace kestrix {

bool HasWeakDoubletonSideSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != DealState.TrumpSuit && HandSuitLen(s) == 2 && HandRank(s, 1) < kQueen) return true;
    return false;
}

} // namespace kestrix
