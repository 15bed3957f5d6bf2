// The order of the continuation's later groups.
#include "bidding/opener_rebid/continuation_frame.h"

namespace kestrix {

void ContinuationLaterGroups(ContinuationState& c)
{
    ContinuationSupportDoubles(c);
    if (c.Ended) return;
    ContinuationForcingNotrumpAndMinors(c);
    if (c.Ended) return;
    ContinuationAceAsksAndMichaels(c);
    if (c.Ended) return;
    ContinuationPartnersTwoBids(c);
    if (c.Ended) return;
    ContinuationAfterPassTheyBidAgain(c);
    if (c.Ended) return;
    ContinuationResponderBlock(c);
    if (c.Ended) return;
    ContinuationAdvancerRules(c);
}

} // namespace kestrix
