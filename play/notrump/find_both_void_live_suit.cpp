#include "play/notrump/find_both_void_live_suit.h"

#include "play/predicates/contract_counts.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindBothVoidLiveSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (HoldsAtLeast(CurSeat, s, 1) || HoldsAtLeast(p, s, 1)) continue;
        const i32 played = PlayedCountOf(s);
        if (played >= 13) continue;
        if (ShowedOutOf(LhoOf(CurSeat), s) && ShowedOutOf(RhoOf(CurSeat), s)) continue;
        if ((13 - played) + SideTricksWon(false) >= 7 - ContractLevel()) return true;
    }
    return false;
}

} // namespace kestrix
