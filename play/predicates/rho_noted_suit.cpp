#include "play/predicates/rho_noted_suit.h"

#include "core/state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

i32 RhoNotedSuit()
{
    if (!IsSeat(CurSeat)) return 0;
    const i32 s = DefSuitSlotOf(RhoOf(CurSeat));
    return IsSuit(s) ? s : 0;
}

} // namespace kestrix
