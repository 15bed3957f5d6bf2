#include "play/notrump/honour_combination_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool PlanPartnerKingJackSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 kept = ChosenSuit;
    if (!FindPartnerKingJackFourSuit()) return false;
    const i32 s = ChosenSuit;
    // The plan names the suit; the caller leads by the plan later.
    ChosenSuit = kept;
    SetDeclarerLeadPlan(PartnerOf(CurSeat), s, true);
    PlanSuits[0] = s;
    PlanActiveF = true;
    return true;
}

bool FindVoidAndPartnerAKDoubleton()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 kept = ChosenSuit;
    bool found = FindVoidSideSuit() && PartnerHeldCount(ChosenSuit) <= 3 && PartnerTopIsWinner(true) &&
                 FindPartnerAKOrAQSuit();
    if (found) found = PartnerHeldCount(ChosenSuit) == 2 && OwnHoldsAtLeast(ChosenSuit, 3);
    if (!found) ChosenSuit = kept;
    return found;
}

} // namespace kestrix
