#include "play/notrump/seven_fit_suit_ten_held_late.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

// Also asked as SideHoldsTwoTensPlus.
bool SevenFitSuitTenHeldLate()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 s = CurSuit, p = PartnerOf(CurSeat);
    if (CombinedSuitLen() < 7 || PlayedCountOf(s) < 4) return false;
    return RankOf(p, s, 2) >= kTen || RankOf(CurSeat, s, 2) >= kTen ||
           (RankOf(p, s, 1) >= kTen && RankOf(CurSeat, s, 1) >= kTen);
}

} // namespace kestrix
