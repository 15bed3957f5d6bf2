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

bool TrumpTwoSuiterSideSuitLong()
{
    if (!IsSeat(CurSeat)) return false;
    // The partner-entry search only answers; what it writes is put back.
    CursorScope keep(CurSuit, ChosenSuit);
    const i32 p = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || !EitherIsTrump(a, b)) return false;
    if (FindPartnerEntry(false)) return false;
    const i32 x = a == t ? b : a;
    CurSuit = x;
    if (HasTwoTopWinners() || RankOf(p, x, 1) >= kJack) return false;
    if (!TrumpsAllAccounted() && !OppsHoldTrumpCount(1)) return false;
    const i32 played = PlayedCountOf(x), mine = HeldCount(CurSeat, x), sum = played + SideSuitLenOf(x);
    return (mine >= 3 && played == 4 && sum >= 9) || (mine >= 2 && played == 8 && sum >= 11);
}

} // namespace kestrix
