#include "play/notrump/find_tops_over_qj_out_suit.h"

#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindTopsOverQJOutSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (RankOf(CurSeat, s, 1) < kKing || RankOf(p, s, 1) < kKing) continue;
        if (RankOf(p, s, 2) != kNine || RankOf(p, s, 3) != kEight || !HoldsExactly(CurSeat, s, 2)) continue;
        if (CombinedSuitLenOf(s) < 7 || RankAccountedForInSuit(s, kQueen) || RankAccountedForInSuit(s, kJack)) continue;
        ChosenSuit = s;
        PlanSuits[0] = s;
        return true;
    }
    return false;
}

} // namespace kestrix
