#include "play/predicates/opps_hold_exactly_in.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

bool OppsHoldExactlyIn(i32 n, i32 suit)
{
    if (!IsSuit(suit)) return false;
    return PlayedCountOf(suit) + SideSuitLenOf(suit) == 13 - n;
}

} // namespace kestrix
