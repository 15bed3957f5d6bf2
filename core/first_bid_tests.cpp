#include "core/first_bid_tests.h"

#include "core/conventions.h"
#include "core/sides.h"

namespace kestrix {

bool SideFirstBidStrongTwo()
{
    TCallRec fb;
    SideFirstBid(fb);
    if (SideOvercaller() != ' ') return false;
    if (fb.Level != '2') return false;
    return fb.Strain == 'c' || (fb.Strain == 'd' && IsConvOn("BenjF"));
}

} // namespace kestrix
