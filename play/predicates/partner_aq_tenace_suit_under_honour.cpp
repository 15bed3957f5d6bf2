#include "play/predicates/partner_aq_tenace_suit_under_honour.h"

#include "core/play_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

i32 PartnerAQTenaceSuitUnderHonour()
{
    if (!IsSeat(CurSeat)) return 0;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s)
        if (OwnRank(s, 1) >= kQueen && PartnerHoldsAtLeast(s, 1) && AQTenaceOf(partner, s) != 0) return s;
    return 0;
}

} // namespace kestrix
