#include "play/predicates/top_is_master_of_suit.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

bool TopIsMasterOfSuit(i32 suit)
{
    const i32 top = RankOf(CurSeat, suit, 1);
    if (top == 0) return false;
    i32 r = kAce;
    while (r > 0 && RankPlayedIn(suit, r)) --r;
    return top == r;
}

} // namespace kestrix
