#include "play/predicates/find_king_doubleton_opp_ace_suit.h"

#include "core/state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindKingDoubletonOppAceSuit()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsExactly(CurSeat, s, 2) || OwnRank(s, 1) != kKing) continue;
        if (!PartnerHoldsAtLeast(s, 2) || PartnerTop(s, 1) != kAce) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
