#include "play/notrump/trump_and_cash_services.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindKxDoubletonSuit()
{
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        const bool mine = HoldsExactly(CurSeat, s, 2) && OwnRank(s, 1) == kKing && OwnRank(s, 2) < kJack;
        const bool his = HoldsExactly(p, s, 2) && RankOf(p, s, 1) == kKing && OwnRank(s, 1) <= kTen;
        if (!mine && !his) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
