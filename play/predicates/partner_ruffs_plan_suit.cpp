#include "play/predicates/partner_ruffs_plan_suit.h"

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"

namespace kestrix {

bool PartnerRuffsPlanSuit()
{
    const i32 t = DealState.TrumpSuit, s = PlanSuits[0];
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat) || !IsSuit(s) || s == t) return false;
    const i32 p = PartnerOf(CurSeat);
    if (ContractLevel() < 6 || TrickMargin <= 0 || !PlanActiveF || HeldCount(CurSeat, s) == 0 ||
        HeldCount(p, t) == 0 || HeldCount(p, s) != 0 || TrumpsAllAccounted())
        return false;
    PlanHoldF = true;
    return true;
}

} // namespace kestrix
