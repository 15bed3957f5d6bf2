#include "play/predicates/partner_long_suit_leader_singleton.h"

#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool PartnerLongSuitLeaderSingleton()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || PlayedRankOf(s, 1) != 0) continue;
        if (RankOf(p, s, 1) > kJack || !HoldsAtLeast(p, s, 5) || !HoldsExactly(CurSeat, s, 1)) continue;
        ChosenSuit = s;
        PlanSuits[0] = s;
        PlanActiveF = true;
        return true;
    }
    return false;
}

} // namespace kestrix
