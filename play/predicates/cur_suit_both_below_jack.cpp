#include "play/predicates/cur_suit_both_below_jack.h"

#include "core/seats.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool CurSuitBothBelowJack()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 d = DummySeat();
    if (!IsSeat(d) || RankOf(d, CurSuit, 1) >= kJack || RankOf(CurSeat, CurSuit, 1) >= kJack) return false;
    ChosenSuit = CurSuit;
    return true;
}

} // namespace kestrix
