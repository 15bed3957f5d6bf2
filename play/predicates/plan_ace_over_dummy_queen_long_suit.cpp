#include "play/predicates/plan_ace_over_dummy_queen_long_suit.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool PlanAceOverDummyQueenLongSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 dummy = DummySeat();
    i32 longSuits = 0, found = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s) || !HoldsAtLeast(dummy, s, 5) || RankOf(dummy, s, 4) < kNine) continue;
        ++longSuits;
        if (found == 0 && RankOf(dummy, s, 1) == kQueen && RankOf(CurSeat, s, 1) == kAce &&
            RankOf(CurSeat, s, 2) != 0 && RankOf(CurSeat, s, 2) != kKing)
            found = s;
    }
    if (longSuits < 2 || found == 0) return false;
    RecordDefenderPlan(found, true);
    return true;
}

} // namespace kestrix
