#include "bidding/common/stopped_suits.h"

#include "core/cursor_scope.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

bool OtherTwoSuitsStopped()
{
    TCallRec second;
    SideSecondBid(second);
    const i32 a = SideFirstBidSuit(), b = LetterToSuit(second.Strain);
    if (a < 1 || b < 1 || a == b) return false;
    CursorScope keep(CurSuit);
    bool all = true;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == a || s == b) continue;
        CurSuit = s;
        all = all && CurSuitStopped();
    }
    return all;
}

} // namespace kestrix
