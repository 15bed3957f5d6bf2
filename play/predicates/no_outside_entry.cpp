#include "play/predicates/no_outside_entry.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

bool NoOutsideEntry()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 t = TrumpSuitNow();
    const bool noTrumps = SuitContract && !OwnHoldsAtLeast(t, 1);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit) continue;
        const i32 top = OwnRank(s, 1);
        if (top != 0 && top < kJack) continue;
        if (top == 0 && (TrumpSuitIs(CurSuit) || noTrumps)) continue;
        return false;
    }
    return true;
}

} // namespace kestrix
