#include "bidding/common/doubler_seats.h"

#include "bidding/common/doubles.h"

namespace kestrix {

bool DoublerIsOwnNESeat()
{
    const bool ns = IsNorthSouth(BidSeat);
    return (Doubler == 'N' && ns) || (Doubler == 'E' && !ns);
}

bool DoublerIsOppNESeat()
{
    const bool ns = IsNorthSouth(BidSeat);
    return (Doubler == 'E' && ns) || (Doubler == 'N' && !ns);
}

} // namespace kestrix
