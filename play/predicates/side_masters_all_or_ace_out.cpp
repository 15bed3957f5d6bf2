#include "play/predicates/side_masters_all_or_ace_out.h"

#include "core/cursor_scope.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool SideMastersAllOrAceOut()
{
    i32 held = 0;
    {
        CursorScope keep(CurSuit);
        for (i32 s = 1; s <= 4; ++s) {
            CurSuit = s;
            if (SideHasMasterCard()) ++held;
        }
    }
    if (held == 4) return true;
    return held == 3 && !SuitContract && FindMarkedSuitAceOut();
}

} // namespace kestrix
