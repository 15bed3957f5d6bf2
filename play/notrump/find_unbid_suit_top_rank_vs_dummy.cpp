#include "play/notrump/find_unbid_suit_top_rank_vs_dummy.h"

#include "core/cursor_scope.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindUnbidSuitTopRankVsDummy(i32 rank)
{
    const i32 d = DummySeat();
    if (!IsSeat(CurSeat) || !IsSeat(d)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (OwnRank(s, 1) != rank || OwnRank(s, 2) >= kJack || PlayedAtLeast(s, 2) || !IsUnbidSuit(s)) continue;
        if (!HoldsAtLeast(d, s, 2) || RankOf(d, s, 1) >= kJack) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
