#include "bidding/common/reads.h"
#include "bidding/opener_rebid/entries.h"

namespace kestrix {

bool InvMinorRaiseAuction()
{
    const TCallRec second = SideSecondBidNow();
    return !OppsOvercalled() && IsConvOn("VelInvMinorR") && second.Level == '2' && IsMinorStrain(second.Strain) &&
           IsMinorStrain(SideAgreedSuit()) && SideHasNoOvercaller() && LhoIsPassedHand();
}

} // namespace kestrix
