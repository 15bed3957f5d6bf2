#include "play/predicates/plan_ruff_suit_for_partner.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool PlanRuffSuitForPartner()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(ChosenSuit);
    if (!FindSideSuitPartnerVoid()) return false;
    const i32 s = ChosenSuit;
    if (RankOf(CurSeat, s, 3) != kQueen || RankOf(CurSeat, s, 4) == 0 || RankOf(CurSeat, s, 4) >= kTen) return false;
    if (CombinedChosenSuitLen() >= 6) return false;
    PlanSuits[0] = s;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = CurSeat;
    PlanActiveF = true;
    return true;
}

} // namespace kestrix
