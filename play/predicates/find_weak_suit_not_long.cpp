#include "play/predicates/find_weak_suit_not_long.h"

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindWeakSuitNotLong()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitMarkedLong(s) || RankOf(CurSeat, s, 2) >= kKing) continue;
        const i32 top = RankOf(p, s, 1), n = CombinedSuitLenOf(s);
        if ((top < kJack && n >= 6) || (top < kQueen && n >= 8)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
