#include "bidding/common/king_controls_covered.h"

#include "bidding/common/reads.h"
#include "core/sides.h"

namespace kestrix {

bool KingControlsCovered()
{
    const i32 agreed = SideAgreedSuitNum();
    bool any = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == agreed || !UncuedSuit(s)) continue;
        if (!KingFirstOrSecond(s)) return false;
        any = true;
    }
    return any;
}

} // namespace kestrix
