#include "play/predicates/third_hand_positions.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool SplitHonoursOverNinePosition()
{
    const i32 led = CurrentTrick[1].Suit;
    if (!IsSuit(led) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = led;
    const i32 second = RankOf(CurSeat, led, 2), third = RankOf(CurSeat, led, 3);
    if (PlayedRankOf(led, 7) != 0 || second < kQueen || third < kNine || third == second - 1) return false;
    return PlayedRankOf(led, 1) >= kQueen && CombinedSuitLen() >= 8;
}

} // namespace kestrix
