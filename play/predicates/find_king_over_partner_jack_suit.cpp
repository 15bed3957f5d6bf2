#include "play/predicates/find_king_over_partner_jack_suit.h"

#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// Also asked as KingOppositeJackSevenFit.
bool FindKingOverPartnerJackSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsAtLeast(CurSeat, s, 2) || RankOf(CurSeat, s, 1) != kKing || !HoldsAtLeast(p, s, 2) ||
            RankOf(p, s, 1) != kJack || RankAccountedForInSuit(s, kQueen) || CombinedSuitLenOf(s) != 7)
            continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
