#include "play/predicates/long_ace_suit_plan.h"

#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool LongAceSuitPlan()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || DealtRankOf(s, 1) != kAce || DealtCountOf(s) < 6 || PlayedRankOf(s, 5) != 0)
            continue;
        const bool singleton = HoldsExactly(p, s, 1) && RankOf(p, s, 1) <= kJack && DealtRankOf(s, 2) == kKing;
        const bool voidOpposite = RankOf(p, s, 1) == 0 && DealtRankOf(s, 2) <= kJack;
        if (!singleton && !voidOpposite) continue;
        ChosenSuit = s;
        PlanSuits[0] = s;
        PlanActiveF = true;
        return true;
    }
    return false;
}

} // namespace kestrix
