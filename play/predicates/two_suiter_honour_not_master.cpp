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

bool TwoSuiterHonourNotMaster()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    const i32 t = DealState.TrumpSuit, x = a == t ? b : a;
    const i32 top = RankOf(CurSeat, x, 1), len = HeldCount(CurSeat, x), trumps = HeldCountChecked(CurSeat, t);
    if (top == kKing && len >= 2 && PlayedRankOf(x, 1) != kAce && trumps >= 3) return true;
    return top == kQueen && len >= 3 && PlayedRankOf(x, 2) != kKing && trumps >= 4;
}

} // namespace kestrix
