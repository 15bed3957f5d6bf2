#include "play/predicates/find_queen_third_and_other_top_suit.h"

#include "core/state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindQueenThirdAndOtherTopSuit()
{
    if (!IsSeat(CurSeat)) return false;
    i32 q = 0;
    for (i32 s = 1; s <= 4 && q == 0; ++s)
        if (DealtRankOf(s, 3) == kQueen && !RankAccountedForInSuit(s, kJack) && !RankAccountedForInSuit(s, kTen)) q = s;
    if (q == 0) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == q || !SideDealtTopHonours(s, false) || CombinedSuitLenOf(s) < 7 || RankAccountedForInSuit(s, kJack))
            continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
