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

bool TwoSuiterSideSuitOneOut()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    const i32 s = SuitContract && b == DealState.TrumpSuit ? a : b;
    if (!IsSuit(s) || PlayedCountOf(s) + SideSuitLenOf(s) != 12 || HeldCount(CurSeat, s) < 2) return false;
    ChosenSuit = s;
    return true;
}

} // namespace kestrix
