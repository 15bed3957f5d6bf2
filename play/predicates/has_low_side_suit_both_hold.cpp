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

bool HasLowSideSuitBothHold()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || s == ShortWeakSuit || CombinedSuitLenOf(s) >= 7) continue;
        const i32 mine = HeldCount(CurSeat, s), theirs = HeldCount(p, s);
        if (PlayedCountOf(s) == 0 && mine >= 3 && theirs >= 3 && RankOf(CurSeat, s, 2) < kQueen &&
            RankOf(p, s, 2) < kQueen)
            return true;
        CurSuit = s;
        if (PlayedCountOf(s) < 8 && !SideHasMasterCard() && mine >= 2 && theirs >= 2 && RankOf(CurSeat, s, 1) < kTen &&
            RankOf(p, s, 1) < kTen)
            return true;
    }
    return false;
}

} // namespace kestrix
