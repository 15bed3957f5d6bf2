#include "play/notrump/first_suit_lho_showed_out.h"

#include "core/vocabulary.h"

namespace kestrix {

i32 FirstSuitLhoShowedOut()
{
    if (!IsSeat(CurSeat)) return 0;
    for (i32 s = kSpades; s <= kDiamonds; ++s)
        if (ShowedOutOf(LhoOf(CurSeat), s)) return s;
    return 0;
}

} // namespace kestrix
