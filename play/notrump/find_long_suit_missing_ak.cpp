#include "play/notrump/entries.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindLongSuitMissingAK()
{
    const i32 p = CurPartner();
    if (!IsSeat(p)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        if (!OwnHoldsAtLeast(s, 3) || OwnRank(s, 1) < kJack || !HoldsAtLeast(p, s, 3) || RankOf(p, s, 1) < kJack) continue;
        if (CombinedSuitLenOf(s) < 7 || !RankStillOutIn(s, kAce) || !RankStillOutIn(s, kKing)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
