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

bool PlanTrumpLeadToPartner()
{
    if (!IsSeat(CurSeat) || !SuitContract) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    CurSuit = t;
    if (!PartnerShorterInSuit() || HeldCount(p, t) == 0) return false;
    if (RankOf(p, t, PartnerTrumpCount()) < kEight) return false;
    for (i32 r : {kJack, kTen, kNine, kEight})
        if (!RankAccountedFor(r)) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || !EitherIsTrump(a, b)) return false;
    if (!FindWeakSideSuit() || !FindRuffingSuit() || !PartnerTopTrumpIsWinner()) return false;
    ChosenSuit = t;
    PlanLeadF = true;
    SetDeclarerLeadPlan(CurSeat, t, true);
    PlanLeaderSeat = CurSeat;
    return true;
}

} // namespace kestrix
