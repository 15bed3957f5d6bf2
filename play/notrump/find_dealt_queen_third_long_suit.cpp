#include "play/notrump/find_dealt_queen_third_long_suit.h"

#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindDealtQueenThirdLongSuit()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (DealtCountOf(s) < 6 || DealtRankOf(s, 3) != kQueen || DealtRankOf(s, 4) < kNine) continue;
        if (!OwnHoldsAtLeast(s, 1)) continue;
        PlanSuits[0] = s;
        PlanActiveF = true;
        SetDeclarerLeadPlan(CurSeat, s, false);
        return true;
    }
    return false;
}

} // namespace kestrix
