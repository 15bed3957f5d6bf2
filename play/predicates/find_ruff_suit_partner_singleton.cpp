#include "play/predicates/last_resort_suit_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

bool FindRuffSuitPartnerSingleton()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat), t = TrumpSuitNow();
    if (RankOf(partner, t, 1) == 0) return false;
    // The side's master is read on CurSuit, put back after the scan.
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t) continue;
        CurSuit = s;
        if (OwnRank(s, 2) != 0 && HoldsExactly(partner, s, 1) && !SideHasMasterCard() &&
            HeldCount(partner, t) >= HeldCount(CurSeat, s) - 1) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
