#include "play/notrump/partner_aq_tenace_suit_under_honour.h"

#include "core/play_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

i32 PartnerAQTenaceSuitUnderHonour()
{
    if (!IsSeat(CurSeat)) return 0;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = kSpades; s <= kDiamonds; ++s)
        if (RankOf(CurSeat, s, 1) >= kQueen && HoldsAtLeast(p, s, 1) && AQTenaceOf(p, s) != 0) return s;
    return 0;
}

} // namespace kestrix
