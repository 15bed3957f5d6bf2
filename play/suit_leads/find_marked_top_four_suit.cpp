#include "play/suit_leads/entries.h"

#include "core/cursor_scope.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/predicates.h"

namespace kestrix {

// The first suit of the side's A-K-Q-J, partner's length matching, that
// carries the start-of-play mark: ChosenSuit and the plan suit. A suit with
// the honours and length but no mark still leaves ChosenSuit on it while the
// search goes on. CurSuit restored.
bool FindMarkedTopFourSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!SideHoldsTopFour() || !PartnerMatchesLength()) continue;
        ChosenSuit = s;
        if (ChosenSuitTopFourMark()) {
            PlanSuits[0] = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
