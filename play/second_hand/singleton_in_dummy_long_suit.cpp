#include "play/second_hand/singleton_in_dummy_long_suit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

bool SingletonInDummyLongSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 ls = DummyShape.LongSuit;
    if (HeldCount(PartnerOf(CurSeat), CurSuit) < 2 || !IsSuit(ls) || HeldCount(CurSeat, ls) != 1) return false;
    CursorScope keep(CurSuit);
    CurSuit = ls;
    if (!IsCurSuitSideLong()) return false;
    PlanSuits[0] = ls;
    return true;
}

} // namespace kestrix
