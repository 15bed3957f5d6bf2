#include "play/notrump/find_two_marked_fit_suits.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

// Also asked as FindSecondLongSuit.
bool FindTwoMarkedFitSuits(i32& FirstSuit)
{
    CursorScope keep(CurSuit);
    FirstSuit = 0;
    for (i32 s = 1; s <= 4 && FirstSuit == 0; ++s) {
        CurSuit = s;
        if (IsCurSuitSideLong() && CombinedSuitLen() == 7 && DealtCountOf(s) >= 4) {
            FirstSuit = s;
            MarkSuitForSide();
        }
    }
    if (FirstSuit == 0) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == FirstSuit) continue;
        CurSuit = s;
        if (IsCurSuitSideLong() && CombinedSuitLen() >= 8 && DealtCountOf(s) >= 5) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
