#include "bidding/slam/entries.h"
#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "core/vocabulary.h"

namespace kestrix {

bool QueenControlsThreeSuits()
{
    i32 suits = 0;
    for (i32 suit = 1; suit <= 4; ++suit)
        if (HandSuitLen(suit) == 0 || HandRank(suit, 2) == kQueen || HandRank(suit, 3) == kQueen) ++suits;
    const i32 agreed = SideAgreedSuitNum();
    const bool agreedThirdLow = agreed < 1 || agreed > 4 || HandRank(agreed, 3) < kQueen;
    return suits == 3 && agreedThirdLow;
}

} // namespace kestrix
