#include "play/predicates/dummy_singleton_finders.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

bool DummyHoldsOne(i32 s)
{
    const i32 d = DummySeat();
    return IsSeat(d) && HoldsExactly(d, s, 1);
}

} // namespace

bool FindSuitDummySingleton()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (HoldsAtLeast(CurSeat, s, 1) && DummyHoldsOne(s)) {
            CurSuit = s;
            return true;
        }
    return false;
}

bool FindSecondDummySingleton()
{
    CursorScope keep(CurSuit);
    if (!FindSuitDummySingleton()) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != CurSuit && DummyHoldsOne(s)) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

} // namespace kestrix
