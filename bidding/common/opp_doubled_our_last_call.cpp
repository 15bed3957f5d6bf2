#include "bidding/common/opp_doubled_our_last_call.h"

#include "core/sides.h"
#include "core/state.h"

namespace kestrix {

bool OppDoubledOurLastCall()
{
    TCallRec theirs;
    TCallRec ours;
    OppLastCall(theirs);
    SideLastCall(ours);
    if (theirs.By != 'D' || theirs.Level != ours.Level || theirs.Strain != ours.Strain) return false;
    return !OppPenaltyDoubled();
}

} // namespace kestrix
