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

bool FindLeadTowardPartnerKing()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || s == ChosenSuit || PlayedCountOf(s) >= 4) continue;
        if (RankOf(p, s, 1) != kKing || RankOf(p, s, 2) < kSeven) continue;
        CurSuit = s;
        if (RankAccountedFor(kAce) || RankAccountedFor(kQueen) || CombinedSuitLen() < 7) continue;
        // The leader's lowest card, in the slot its own counted length names.
        const i32 low = CurSeat == DummySeat() ? CountedSuitLen(true) : BidSeatCurSuitLen();
        if (RankOf(CurSeat, s, low) < kSeven) continue;
        ChosenSuit = s;
        FinesseSuit = s;
        PlanSuits[0] = s;
        return true;
    }
    return false;
}

} // namespace kestrix
