#include "play/second_hand/finesse_suit_finders.h"

#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindPartnerAKJSuitQueenOut()
{
    if (!IsSeat(CurSeat) || SideTrumpLen >= 10) return false;
    const i32 keep = CurSuit, partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsAtLeast(partner, s, 3) || RankOf(partner, s, 2) != kKing || RankOf(partner, s, 3) != kJack) continue;
        if (!HoldsAtLeast(CurSeat, s, 2) || PlayedRankOf(s, 1) != 0) continue;
        CurSuit = s;
        if (!RankAccountedFor(kQueen)) return true;
    }
    CurSuit = keep;
    return false;
}

} // namespace kestrix
