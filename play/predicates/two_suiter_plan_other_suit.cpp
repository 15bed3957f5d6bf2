#include "play/predicates/last_resort_suit_tests.h"

#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

bool TwoSuiterPlanOtherSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || a == t || b == t) return false;
    if (!FindAKJSuitQueenOut() || (CurSuit != a && CurSuit != b)) return false;
    const i32 o = CurSuit == a ? b : a;
    if (PlayedCountOf(o) != 4 || CombinedSuitLenOf(o) != 7) return false;
    CurSuit = o;
    if (!HasMasterCard() || HasTwoTopWinners() || PartnerTopIsWinner(false)) return false;
    if (HeldCount(CurSeat, o) < 3 || HeldCount(p, o) > 2 || HeldCountChecked(p, t) == 0) return false;
    ChosenSuit = o;
    PlanSuits[0] = o;
    PlanActiveF = true;
    LeadPlan.DeclSuit = o;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

} // namespace kestrix
