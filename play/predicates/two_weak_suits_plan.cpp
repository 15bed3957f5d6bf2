#include "play/predicates/two_weak_suits_plan.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_memory.h"

namespace kestrix {

namespace {

// A fresh side suit without the side's master where the leader was dealt
// `mine` cards and partner holds `theirs`, each second card below the jack.
i32 WeakSuit(i32 mine, i32 theirs, i32 except)
{
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == except || s == DealState.TrumpSuit || PlayedRankOf(s, 1) != 0) continue;
        if (DealtCountOf(s) != mine || DealtRankOf(s, 2) >= kJack) continue;
        if (!HoldsExactly(p, s, theirs) || RankOf(p, s, 2) >= kJack) continue;
        if (HasMasterIn(s) || PartnerHoldsMasterIn(s)) continue;
        return s;
    }
    return 0;
}

} // namespace

bool TwoWeakSuitsPlan()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 a = WeakSuit(3, 2, 0);
    if (a == 0 || WeakSuit(2, 3, a) == 0) return false;
    AltPlanSeatSuit.Seat = PartnerOf(CurSeat);
    AltPlanSeatSuit.Suit = a;
    PlanLeadF = true;
    return true;
}

} // namespace kestrix
