#include "bidding/common/has_kqx_suit_outside_cur_suit.h"

#include "core/hand_shape.h"
#include "core/state.h"
#include "core/vocabulary.h"

namespace kestrix {

bool HasKQxSuitOutsideCurSuit()
{
    for (const i32 suit : {kSpades, kHearts, kClubs, kDiamonds}) {
        if (suit == CurSuit) continue;
        if (HandRank(suit, 1) == kKing && HandRank(suit, 2) == kQueen && HandRank(suit, 3) > 0) {
            ChosenSuit = suit;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
