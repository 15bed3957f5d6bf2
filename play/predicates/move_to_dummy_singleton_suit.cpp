#include "play/predicates/move_to_dummy_singleton_suit.h"

#include "core/seats.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool MoveToDummySingletonSuit()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (HoldsAtLeast(CurSeat, s, 1) && HoldsExactly(d, s, 1)) {
            CurSuit = s;
            return true;
        }
    return false;
}

} // namespace kestrix
