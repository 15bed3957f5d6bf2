#include "play/predicates/find_side_akq_suit.h"

#include "core/state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

// Also asked as FindSuitSideHoldsAKQ.
bool FindSideAKQSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        i32 honours = 0;
        for (i32 k = 1; k <= 3; ++k) {
            if (RankOf(CurSeat, s, k) >= kQueen) ++honours;
            if (RankOf(partner, s, k) >= kQueen) ++honours;
        }
        if (honours == 3) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
