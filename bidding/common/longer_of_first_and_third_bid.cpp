#include "bidding/common/later_round_tests.h"
#include "bidding/common/strain_length.h"
#include "core/sides.h"

namespace kestrix {

WideChar LongerOfFirstAndThirdBid()
{
    TCallRec first = kEmptyCall;
    TCallRec third = kEmptyCall;
    SideFirstBid(first);
    SideThirdBid(third);
    return StrainLength(third.Strain, 0) > LenInSideFirstBidSuit() ? third.Strain : first.Strain;
}

} // namespace kestrix
