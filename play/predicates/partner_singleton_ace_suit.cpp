#include "play/predicates/partner_singleton_ace_suit.h"

#include "core/state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

bool PartnerSingletonAceSuit(bool excludeCurSuit)
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || (excludeCurSuit && s == CurSuit)) continue;
        if (HoldsExactly(p, s, 1) && RankOf(p, s, 1) == kAce) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
