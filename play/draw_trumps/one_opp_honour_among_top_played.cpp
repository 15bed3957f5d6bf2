#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// Among the three highest cards played in ChosenSuit, exactly one is a queen
// or higher played by an opponent of the leader.
bool OneOppHonourAmongTopPlayed()
{
    if (!IsSuit(ChosenSuit)) return false;
    i32 n = 0;
    for (i32 k = 1; k <= 3; ++k) {
        const TCardRec& c = PlayedCards[ChosenSuit][k];
        if (c.Rank >= kQueen && IsSeat(c.Seat) && !SameSide(c.Seat, CurSeat)) ++n;
    }
    return n == 1;
}

} // namespace kestrix
