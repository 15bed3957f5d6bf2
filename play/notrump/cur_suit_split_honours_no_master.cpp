#include "play/notrump/cur_suit_split_honours_no_master.h"

#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// Also asked as HonoursBothAfterTopOpeningLead.
bool CurSuitSplitHonoursNoMaster()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 s = CurSuit, p = PartnerOf(CurSeat);
    if (OpeningLd.Rank < kKing || PlayedCountOf(s) >= 5 || SideHasMasterCard()) return false;
    if (!HoldsAtLeast(CurSeat, s, 2) || RankOf(CurSeat, s, 1) < kJack) return false;
    if (!HoldsAtLeast(p, s, 2) || RankOf(p, s, 1) < kJack) return false;
    ChosenSuit = s;
    return true;
}

} // namespace kestrix
