#include "bidding/slam/trump_fit.h"

#include "bidding/common/reads.h"
#include "core/sides.h"

namespace kestrix {

bool HasTrumpFit(i32 n)
{
    const WideChar a = SideAgreedSuit();
    if (!IsMajorStrain(a)) return false;
    const i32 k = n == 9 ? 4 : 5;
    const i32 len = LengthOfStrain(a);
    TCallRec first, second, third, fourth;
    SideFirstBid(first);
    SideSecondBid(second);
    SideThirdBid(third);
    SideFourthBid(fourth);
    const bool partnerOpenedOne = MadeByPartner(first) && first.Level == '1' && first.Strain == a;
    const bool raisedIt = MadeByBidder(second) && second.Strain == a;
    if (partnerOpenedOne && raisedIt && len >= k) return true;

    const bool raisedPartnersResponse = MadeByBidder(first) && MadeByPartner(second) && second.Strain == a &&
                                        MadeByBidder(third) && third.Strain == a;
    if (raisedPartnersResponse && len >= k) return true;

    if (first.Level == '1' && MadeByPartner(second) && second.Strain == a && MadeByPartner(fourth) &&
        fourth.Strain == a && len >= k - 1)
        return true;

    if (BlackwoodAsker == first.By && first.Strain == a && third.By == BlackwoodAsker && third.Strain == a &&
        !MadeByBidder(first) && len >= k)
        return true;

    // The longer raise of a response is a case of the raise above; kept as
    // its own test of the list.
    if (raisedPartnersResponse && len >= k + 1) return true;

    return MadeByPartner(second) && second.Level == '1' && second.Strain == a && MadeByBidder(third) &&
           third.Level == '3' && third.Strain == a && SideJumpBid() && len >= k;
}

} // namespace kestrix
