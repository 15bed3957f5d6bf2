#include "play/predicates/finesse_suit_with_second_long_suit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/finesse.h"

namespace kestrix {

bool FinesseSuitWithSecondLongSuit()
{
    CursorScope keep(CurSuit);
    if (!FindFinesseTowardPartner(false) || !IsCurSuitSideLong()) return false;
    const i32 finesse = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        ChosenSuit = s;
        if (s == finesse || !IsChosenSuitSideLong()) continue;
        if (FindSecondTouchSuit() && CurSuit == s) return true;
    }
    return false;
}

} // namespace kestrix
