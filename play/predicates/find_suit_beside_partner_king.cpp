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

bool FindSuitBesidePartnerKing()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    i32 shared = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || HeldCount(CurSeat, s) == 0 || HeldCount(p, s) == 0) continue;
        CurSuit = s;
        if (!SideHasMasterCard()) ++shared;
    }
    if (shared != 2) return false;
    for (i32 b = 1; b <= 4; ++b) {
        if (b == t || HeldCount(CurSeat, b) < 2 || HeldCount(p, b) < 3 || RankOf(p, b, 1) != kKing) continue;
        CurSuit = b;
        if (OppOutOfCurSuit()) continue;
        // Only the first such suit is tried: without a suit beside it the test says no.
        for (i32 o = 1; o <= 4; ++o) {
            if (o == t || o == b || HeldCount(CurSeat, o) == 0 || LhoOutOfSuitOf(o)) continue;
            ChosenSuit = o;
            return true;
        }
        return false;
    }
    return false;
}

} // namespace kestrix
