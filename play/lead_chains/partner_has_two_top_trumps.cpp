#include "play/lead_chains/partner_has_two_top_trumps.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

bool PartnerHasTwoTopTrumps()
{
    if (!IsSeat(CurSeat) || !IsSuit(DealState.TrumpSuit)) return false;
    CursorScope keep(CurSeat, CurSuit);
    CurSeat = PartnerOf(CurSeat);
    CurSuit = DealState.TrumpSuit;
    return HasMasterCard() && HasTwoTopWinners();
}

} // namespace kestrix
