#include "play/predicates/partner_akj_suit.h"

#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindPartnerAKJSuitUnplayed()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        const i32 fit = CombinedSuitLenOf(s);
        if (fit != 7 && fit != 8) continue;
        if (RankOf(p, s, 2) != kKing || RankOf(p, s, 3) != kJack) continue;
        if (HoldsAtLeast(CurSeat, s, 3) || PlayedAtLeast(s, 1)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
