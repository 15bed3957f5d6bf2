#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_contract_lead_services.h"

namespace kestrix {

bool FindCrossRuffSuits()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 s = FindSuitPartnerRuffs();
    if (s == 0) return false;
    i32 t = 0;
    {
        CursorScope keep(CurSeat);
        CurSeat = PartnerOf(CurSeat);
        t = FindSuitPartnerRuffs();
    }
    if (t == 0 || t == s) {
        if (!FindSingletonLacksMaster() || ChosenSuit == s) return false;
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = CurSeat;
    }
    ChosenSuit = s;
    PlanSuits[0] = s;
    PlanHoldF = false;
    return true;
}

} // namespace kestrix
