#include "play/predicates/plan_honour_suit_over_dummy_spots.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool PlanHonourSuitOverDummySpots()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 dummy = DummySeat();
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s) || PlayedAtLeast(s, 4)) continue;
        const i32 top = RankOf(CurSeat, s, 1);
        if (top < kJack || top > kKing || RankOf(CurSeat, s, 2) >= kJack) continue;
        if (!HoldsAtLeast(dummy, s, 3) || RankOf(dummy, s, 1) > kNine) continue;
        RecordDefenderPlan(s, false);
        return true;
    }
    return false;
}

} // namespace kestrix
