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

bool FindAKDoubletonPartnerQxx()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || HeldCount(CurSeat, s) != 2) continue;
        if (RankOf(CurSeat, s, 1) != kAce || RankOf(CurSeat, s, 2) != kKing) continue;
        if (HeldCount(p, s) < 3 || RankOf(p, s, 1) != kQueen || CombinedSuitLenOf(s) >= 6) continue;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = s;
        PlanSuits[0] = s;
        return true;
    }
    return false;
}

} // namespace kestrix
