#include "play/predicates/find_queen_third_seven_fit_suit.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindQueenThirdSevenFitSuit()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || CombinedSuitLenOf(s) < 7 || PlayedCountOf(s) != 0) continue;
        if (!HoldsExactly(CurSeat, s, 3) || OwnRank(s, 3) != kQueen) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
