#include "play/predicates/side_noted_suit.h"

#include "play/predicates/predicates.h"

namespace kestrix {

i32 FirstSideNotedSuit()
{
    if (!IsSeat(CurSeat)) return 0;
    const i32 a = CurSeat, b = PartnerOf(CurSeat);
    for (i32 s = kSpades; s <= kDiamonds; ++s)
        if (SeatSuitFlagOf(a, s) || SeatSuitFlagOf(b, s)) return s;
    return 0;
}

} // namespace kestrix
