#include "play/notrump/void_partner_singleton.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/entries.h"
#include "play/predicates/lead_finders.h"

namespace kestrix {

bool VoidPartnerSingletonWithEntry()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (HoldsAtLeast(CurSeat, s, 1) || !HoldsExactly(p, s, 1)) continue;
        if (PartnerWinnerWhereVoid() && FindPartnerEntry(false)) return true;
    }
    return false;
}

} // namespace kestrix
