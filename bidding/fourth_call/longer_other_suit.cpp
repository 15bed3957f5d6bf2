#include "bidding/fourth_call/longer_other_suit.h"

#include "bidding/common/reads.h"

namespace kestrix::fourth_call {

WideChar LongerOtherSuit(bool& found)
{
    TCallRec opp = kEmptyCall;
    OppFirstBid(opp);
    const TCallRec second = SideSecondBidNow();
    if (!IsSuitStrain(opp.Strain) || !IsSuitStrain(second.Strain) || opp.Strain == second.Strain) return 'b';
    // From the highest-ranking suit down, so that a tie keeps the higher.
    static constexpr WideChar kByRank[] = {'s', 'h', 'd', 'c'};
    WideChar best = 'b';
    for (WideChar s : kByRank) {
        if (s == opp.Strain || s == second.Strain) continue;
        if (best == 'b' || LengthOfStrain(s) > LengthOfStrain(best)) best = s;
    }
    found = true;
    return best;
}

} // namespace kestrix::fourth_call
