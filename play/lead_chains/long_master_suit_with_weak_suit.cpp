#include "play/lead_chains/long_master_suit_with_weak_suit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

bool LongMasterSuitWithWeakSuit()
{
    const i32 s = CurSuit, w = ShortWeakSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s) || s == DealState.TrumpSuit || !IsSuit(w)) return false;
    CursorScope keep(CurSuit);
    const i32 me = CurSeat, p = PartnerOf(me);
    if (!IsCurSuitSideLong() || HeldCount(me, s) < 5 || !HasMasterCard() || HeldCount(p, s) > 1 ||
        PlayedCountOf(s) >= 8 || HeldCount(me, w) == 0 || HeldCount(p, w) == 0 || HasMasterIn(w) ||
        PartnerHoldsMasterIn(w))
        return false;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = me;
    return true;
}

} // namespace kestrix
