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

bool FindRunningSuitOneHandVoid()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || PlayedCountOf(s) + SideSuitLenOf(s) != 13) continue;
        const i32 mine = HeldCount(CurSeat, s), theirs = HeldCount(p, s);
        if ((mine >= 5 && theirs == 0) || (theirs >= 5 && mine == 0)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
