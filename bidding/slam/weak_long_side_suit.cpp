#include "bidding/common/reads.h"
#include "bidding/slam/entries.h"

namespace kestrix {

bool WeakLongSideSuit()
{
    for (i32 suit = 1; suit <= 4; ++suit)
        if (suit != DealState.TrumpSuit && LengthOf(suit) >= 4 && RankAt(suit, 2) < kJack) return true;
    return false;
}

} // namespace kestrix
