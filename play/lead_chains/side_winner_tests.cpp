#include "play/lead_chains/side_winner_tests.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool ChosenSuitHasSideWinner()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit) || !HoldsAtLeast(CurSeat, ChosenSuit, 1)) return false;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    return HasMasterCard() || PartnerTopIsWinner(false);
}

} // namespace kestrix
