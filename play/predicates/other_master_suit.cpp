#include "play/predicates/other_master_suit.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindOtherMasterSuit(bool skipCurSuit)
{
    CursorScope keep(CurSuit);
    const i32 entry = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (skipCurSuit && s == entry) continue;
        CurSuit = s;
        if (HasMasterCard()) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
