#include "play/predicates/find_long_suit_all_honours_ours.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindLongSuitAllHonoursOurs()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        ChosenSuit = s;
        if (!OwnHoldsAtLeast(s, 1) || !IsChosenSuitSideLong() || CombinedChosenSuitLen() < 7) continue;
        if (RankAccountedForInSuit(s, kAce) && RankAccountedForInSuit(s, kKing) && RankAccountedForInSuit(s, kQueen) &&
            RankAccountedForInSuit(s, kJack))
            return true;
    }
    return false;
}

} // namespace kestrix
