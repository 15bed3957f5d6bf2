// The order of the continuation's later groups, and the groups that come
// with later rounds of this rule set.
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
    // The passed hand's jumps, the responder's block and the advancer's
    // rules come with their own rounds.
}

// The last rule set of the continuation comes with its own round; until then
// it decides nothing.
void OpenRad5RulesC(i32, i32, bool&, bool&, bool&, WideChar&) {}

} // namespace kestrix
