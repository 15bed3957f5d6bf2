#include "play/predicates/find_partner_kjx_finesse_suit.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindPartnerKJxFinesseSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit || TrumpSuitIs(s) || !OwnHoldsAtLeast(s, 1)) continue;
        if (!HoldsAtLeast(p, s, 3) || RankOf(p, s, 1) != kKing || RankOf(p, s, 2) != kJack) continue;
        if (RankAccountedForInSuit(s, kAce) || RankAccountedForInSuit(s, kQueen)) continue;
        ChosenSuit = s;
        FinesseSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
