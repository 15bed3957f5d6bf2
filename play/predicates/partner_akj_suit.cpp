#include "play/predicates/partner_akj_suit.h"

#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindPartnerAKJShortFit()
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

bool FindPartnerAKJSuit()
{
    if (!IsSeat(CurSeat) || SideTrumpLen >= 10) return false;
    const i32 p = PartnerOf(CurSeat), entry = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsAtLeast(p, s, 3) || RankOf(p, s, 2) != kKing || RankOf(p, s, 3) != kJack) continue;
        if (!HoldsAtLeast(CurSeat, s, 2) || PlayedAtLeast(s, 1)) continue;
        CurSuit = s;
        if (!RankAccountedFor(kQueen)) return true;
    }
    CurSuit = entry;
    return false;
}

} // namespace kestrix
