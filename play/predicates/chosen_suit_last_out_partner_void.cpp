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

bool ChosenSuitLastOutPartnerVoid()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return false;
    CursorScope keep(CurSuit, ChosenSuit);
    const i32 c = ChosenSuit;
    CurSuit = c;
    if (!IsTrumpSideLongSuit() || ChooseCashingSuit(false)) return false;
    CurSuit = c;
    return PlayedCountOf(c) + SideSuitLenOf(c) == 12 && HeldCount(CurSeat, c) >= 2 &&
           HeldCount(PartnerOf(CurSeat), c) == 0;
}

} // namespace kestrix
