// Partner's new suit after an agreed minor showed a stopper toward
// notrump.
#include "bidding/late_rounds/minor_stopper_shown.h"

#include "bidding/common/reads.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

bool MinorStopperShown()
{
    const WideChar last = SideLastCallNow().Strain;
    switch (SideAgreedSuit()) {
    case 'c': return last == 'd' || (last == 'h' && HasStopper(kDiamonds));
    case 'd': return last == 'h' || (last == 's' && HasStopper(kHearts));
    default: return false;
    }
}

} // namespace kestrix::late_rounds
