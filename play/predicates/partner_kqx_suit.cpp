#include "play/predicates/partner_kqx_suit.h"

#include "core/state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

bool FindPartnerKQxSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (RankOf(p, s, 1) == kKing && RankOf(p, s, 2) == kQueen && RankOf(p, s, 3) != 0) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
