#include "bidding/responses/entries.h"

#include "bidding/common/reads.h"
#include "core/sides.h"

namespace kestrix {


i32 PickMinorByOppSuit(i32& suit)
{
    suit = OppLastSuit() == 'c' ? 3 : 4;
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    return oppFirst.Strain == 's' ? 2 : 1;
}

} // namespace kestrix
