#include "play/predicates/unblocking_singleton.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindUnblockingSingleton()
{
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s) {
        const i32 mine = RankOf(CurSeat, s, 1);
        if (mine == 0 || RankOf(CurSeat, s, 2) != 0) continue;
        if (RankOf(partner, s, 2) != 0 || RankOf(partner, s, 1) >= mine) continue;
        CurSuit = s;
        if (!PartnerTopIsWinner(false)) continue;
        ChosenSuit = s;
        // The counter runs on across the singletons found.
        for (i32 t = 1; t <= 4; ++t) {
            const bool longStrong = t != s && t != DummyShape.LongSuit && CombinedSuitLenOf(t) >= 9 &&
                                    RankOf(CurSeat, t, 1) >= kQueen && RankOf(CurSeat, t, 5) >= kEight;
            if (longStrong || RankOf(CurSeat, t, 3) == kQueen) ++count;
        }
    }
    return count >= 2;
}

} // namespace kestrix
