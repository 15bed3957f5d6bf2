#include "play/predicates/opps_one_card_partner_void.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool OppsOneCardPartnerVoidInChosen()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return false;
    CursorScope keep(CurSuit, ChosenSuit);
    const i32 s = ChosenSuit;
    CurSuit = s;
    if (!IsTrumpSideLongSuit() || ChooseCashingSuit(false)) return false;
    if (PlayedCountOf(s) + SideSuitLenOf(s) != 12) return false;
    return HoldsAtLeast(CurSeat, s, 2) && HeldCount(PartnerOf(CurSeat), s) == 0;
}

} // namespace kestrix
