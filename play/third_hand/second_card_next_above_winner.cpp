#include "play/third_hand/second_card_next_above_winner.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

bool SecondCardNextAboveWinner()
{
    const i32 next = WinningCard.Rank + 1;
    auto own = [](i32 k) { return RankOf(CurSeat, CurSuit, k); };
    if (own(2) == 0) return false;
    return own(2) == next || (own(3) == next && own(2) == own(3) + 1) || (own(4) == next && own(2) == own(4) + 2);
}

} // namespace kestrix
