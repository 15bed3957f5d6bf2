#include "play/predicates/ak_long_suit_finder.h"

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindAKLongSuitMinLen(i32 minLen)
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (OwnRank(s, 1) != kAce || OwnRank(s, 2) != kKing || !OwnHoldsAtLeast(s, 5) || OwnRank(s, 3) >= kQueen) continue;
        if (PartnerTop(s, 2) >= kJack || CombinedSuitLenOf(s) < minLen) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
