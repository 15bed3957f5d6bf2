#include "play/notrump/find_partner_king_jack_four_suit.h"

#include "core/state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindPartnerKingJackFourSuit()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (CombinedSuitLenOf(s) != 7 || RankAccountedForInSuit(s, kAce) || RankAccountedForInSuit(s, kQueen)) continue;
        if (!PartnerHoldsAtLeast(s, 4) || PartnerTop(s, 1) != kKing || PartnerTop(s, 2) != kJack || OwnRank(s, 3) != kEight)
            continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
