#include "play/lead_chains/find_aq_suit_for_finesse.h"

#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

bool FindAQSuitForFinesse()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 d = DummySeat(), t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (RankOf(CurSeat, s, 1) != kAce || RankOf(CurSeat, s, 2) != kQueen || !HoldsAtLeast(CurSeat, s, 3) ||
            PlayedRankOf(s, 1) == kKing)
            continue;
        if (!(RankOf(d, s, 1) != 0 || (RankOf(d, s, 1) == 0 && RankOf(d, t, 1) == 0))) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
