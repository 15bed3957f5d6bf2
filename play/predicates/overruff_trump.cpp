// The trump a seat void in the suit led over-ruffs with.
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

bool FindOverruffTrump()
{
    const i32 trump = DealState.TrumpSuit;
    if (!IsSuit(trump) || !IsSeat(CurSeat)) return false;
    for (i32 k = 13; k >= 1; --k) {
        const i32 r = RankOf(CurSeat, trump, k);
        if (r == 0 || r <= WinningCard.Rank) continue;
        // The ace on top is kept back while trumps are still out.
        if (k == 1 && r == kAce && !TrumpsAllAccounted()) return false;
        CurCardIdx = k;
        return true;
    }
    return false;
}

} // namespace kestrix
