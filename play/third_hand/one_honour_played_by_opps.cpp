#include "play/third_hand/one_honour_played_by_opps.h"

#include "play/predicates/card_ranks.h"

namespace kestrix {

bool OneHonourPlayedByOpps()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return false;
    i32 n = 0;
    for (i32 k = 1; k <= 3; ++k) {
        const TCardRec& c = PlayedCards[ChosenSuit][k];
        // Seats alternate round the table: an opponent sits an odd step away.
        if (c.Rank >= kQueen && IsSeat(c.Seat) && (c.Seat - CurSeat) % 2 != 0) ++n;
    }
    return n == 1;
}

} // namespace kestrix
