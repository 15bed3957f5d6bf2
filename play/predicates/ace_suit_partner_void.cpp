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

bool AceSuitPartnerVoid()
{
    if (IsSeat(CurSeat) && FindSharedSuitNoMaster() && FindSideSuitPartnerVoid() && RankOf(CurSeat, ChosenSuit, 1) == kAce)
        return true;
    PlanLeadF = false;
    return false;
}

} // namespace kestrix
