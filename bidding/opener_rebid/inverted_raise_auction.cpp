#include "bidding/opener_rebid/inverted_raise_auction.h"

#include "core/conventions.h"
#include "core/sides.h"

namespace kestrix {

bool IsInvertedRaiseAuction()
{
    TCallRec first, second;
    SideFirstBid(first);
    SideSecondBid(second);
    const auto minor = [](WideChar s) { return s == 'c' || s == 'd'; };
    return OppOvercaller() == ' ' && IsConvOn("VelInvMinorR") && second.Level == '2' && minor(second.Strain) &&
           second.Strain == first.Strain && minor(SideAgreedSuit()) && SideOvercaller() == ' ' && LhoIsPassedHand();
}

} // namespace kestrix
