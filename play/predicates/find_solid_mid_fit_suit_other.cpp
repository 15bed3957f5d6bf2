#include "play/predicates/find_solid_mid_fit_suit_other.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

bool FindSolidMidFitSuitOther()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 other = CurSuit;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == other || !OwnHoldsAtLeast(s, 1)) continue;
        CurSuit = s;
        if (!IsSolidMidFitSuit()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
