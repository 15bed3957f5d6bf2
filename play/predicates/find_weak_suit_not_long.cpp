#include "play/predicates/find_weak_suit_not_long.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindWeakSuitNotLong()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (IsCurSuitSideLong() || OwnRank(s, 2) >= kKing) continue;
        const i32 p = PartnerTop(s, 1);
        const i32 n = CombinedSuitLenOf(s);
        if ((p < kJack && n >= 6) || (p < kQueen && n >= 8)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
