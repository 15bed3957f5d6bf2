#include "play/notrump/is_strong_side_long_suit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

// Also asked as IsSideLongSuitWithTopHonours.
bool IsStrongSideLongSuit(i32 suit)
{
    if (!IsSuit(suit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = suit;
    return IsCurSuitSideLong() && SideDealtTopHonours(suit, false);
}

} // namespace kestrix
