#include "play/predicates/find_aq_tenace_suit_both_hold.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

i32 FindAQTenaceSuitBothHold()
{
    if (!IsSeat(CurSeat)) return 0;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s)
        if (AQTenaceOf(CurSeat, s) != 0 && RankOf(CurSeat, s, 1) >= kQueen && HoldsAtLeast(partner, s, 1)) return s;
    return 0;
}

} // namespace kestrix
