#include "play/predicates/long_suit_among_two_held.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool LongSuitAmongTwoHeld()
{
    i32 a = 0, b = 0;
    if (!IsSeat(CurSeat) || !FindTwoSuitsHeld(a, b)) return false;
    CursorScope keep(CurSuit);
    // The suit that carries the mark is the one examined: the first of the
    // two when it does, else the second.
    CurSuit = a;
    if (!IsCurSuitSideLong()) {
        CurSuit = b;
        if (!IsCurSuitSideLong()) return false;
    }
    if (!HoldsAtLeast(PartnerOf(CurSeat), CurSuit, 1)) return false;
    return HasMasterCard() || !OppsDefeatWith(1, false);
}

} // namespace kestrix
