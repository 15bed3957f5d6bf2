#include "bidding/slam/entries.h"
#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "core/vocabulary.h"

namespace kestrix {

// Three aces, or two aces and three suits headed by the ace or by K-Q.
bool ThreeTopControls()
{
    const i32 aces = CountAces();
    if (aces >= 3) return true;
    if (aces != 2) return false;
    i32 headed = 0;
    for (i32 suit = 1; suit <= 4; ++suit) {
        const i32 top = HandRank(suit, 1);
        if (top == kAce || (top == kKing && HandRank(suit, 2) == kQueen)) ++headed;
    }
    return headed >= 3;
}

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
