#include "play/notrump/entries.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// Also asked as FindSingletonAceUnblock.
bool FindSingletonAceToUnblock()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsExactly(CurSeat, s, 1) || OwnRank(s, 1) != kAce) continue;
        if (PlayedCountOf(s) != 4 || PlayedRankOf(s, 1) != kKing || PlayedRankOf(s, 2) < kJack) continue;
        if (!HoldsExactly(p, s, 2) || RankOf(p, s, 1) < kJack) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
