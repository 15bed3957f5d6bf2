#include "play/predicates/pick_lowest_ten_plus_in_chosen.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

bool PickLowestTenPlusInChosen()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return false;
    i32 slot = 0;
    for (i32 k = 1; k <= 13 && RankOf(CurSeat, ChosenSuit, k) >= kTen; ++k) slot = k;
    if (slot == 0) return false;
    ChosenCardIdx = slot;
    return true;
}

} // namespace kestrix
