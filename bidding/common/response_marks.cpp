#include "bidding/common/response_marks.h"

#include "core/sides.h"

namespace kestrix {

bool ContSuitCheckF = false;

bool BidderDealtAndPassed()
{
    return Auction.Dealer == BidSeat && IsPassedHand() && LhoIsPassedHand();
}

void ClearAllJumpShifts() { JumpShiftMade.fill(false); }

} // namespace kestrix
