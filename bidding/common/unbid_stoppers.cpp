#include "bidding/common/unbid_stoppers.h"

#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix {

void CountUnbidStoppers(bool skip, i32& suitsToStop, i32& stoppersHeld)
{
    i32 lastLen = 0;
    LenInSideLastCallSuit(lastLen);
    if (skip) {
        stoppersHeld = 0;
        return;
    }
    const i32 first = SideFirstBidSuit();
    const i32 last = SideLastCallSuit();
    if (IsSuit(first) && IsSuit(last) && first != last) {
        suitsToStop = 2;
        stoppersHeld = 0;
        for (i32 suit = 1; suit <= 4; ++suit) {
            if (suit == first || suit == last) continue;
            CurSuit = suit;
            if (CurSuitStopped()) ++stoppersHeld;
        }
        return;
    }
    suitsToStop = 3;
    stoppersHeld = CountStoppedSuits(true);
}

} // namespace kestrix
