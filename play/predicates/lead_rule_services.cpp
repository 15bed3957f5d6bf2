#include "play/predicates/lead_rule_services.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

bool ChosenSuitAndTrumpsMakeContract()
{
    const i32 s = ChosenSuit, t = DealState.TrumpSuit;
    if (!IsSuit(s) || !IsSuit(t)) return false;
    CursorScope keep(CurSuit);
    const i32 mine = LowestSlotOf(CurSeat, s);
    const i32 k = 13 - PlayedCountOf(s) - mine;
    const i32 trumps = IsDeclarer() ? BidSeatTrumpLen() : DummyTrumpLen();
    bool makes = false;
    if (k == 1) makes = MakesContractWith(trumps + mine);
    if (k == 2) {
        CurSuit = t;
        makes = PartnerTopTwoAreWinners() && MakesContractWith(trumps + mine);
    }
    if (!makes) return false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclMark = true;
    return true;
}

} // namespace kestrix
