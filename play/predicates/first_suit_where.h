// The suit finders' common search: the suits in their order, spades,
// hearts, clubs, diamonds, each tried with CurSuit on it.
#pragma once

#include "core/cursor_scope.h"
#include "core/state.h"

namespace kestrix {

// The first suit for which `ok` holds with CurSuit on it becomes ChosenSuit
// (true); ChosenSuit is untouched when none does. CurSuit comes back as it
// was either way.
template <typename F>
bool FirstSuitWhere(F ok)
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (ok(s)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
