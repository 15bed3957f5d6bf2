#include "bidding/common/has_four_in_opp_major_or_both.h"

#include "bidding/common/reads.h"

namespace kestrix {

bool HasFourInOppMajorOrBoth()
{
    if (SpadeLen >= 4 && HeartLen >= 4) return true;
    const i32 theirs = OppFirstBidSuit();
    return IsMajorSuit(theirs) && HandSuitLen(theirs) >= 4;
}

} // namespace kestrix
