#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"

namespace kestrix {

bool LhoMadePenaltyDbl()
{
    return IsSeat(BidSeat) && PenaltyDoubledBy(LhoOf(BidSeat));
}

} // namespace kestrix
