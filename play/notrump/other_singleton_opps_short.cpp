#include "play/notrump/other_singleton_opps_short.h"

#include "core/play_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool OtherSingletonOppsShort()
{
    const i32 saved = CurSuit;
    const i32 s = OtherSingletonSuit(false);
    if (!IsSuit(s) || !IsSeat(CurSeat)) return false;
    CurSuit = s;
    if (OppsOutOfLedSuit() || 13 - PlayedCountOf(s) - SideSuitLenOf(s) == 1) return true;
    CurSuit = saved;
    return false;
}

} // namespace kestrix
