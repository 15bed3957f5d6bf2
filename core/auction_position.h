// Questions about the auction rather than the hand: the seat's position
// after passes, the balancing seat, penalty-double and overcall marks.
#pragma once

#include "core/state.h"

namespace kestrix {

// The letter of a seat that entered over the opponents' opening; '0' none.
extern WideChar Intervener;

bool IsThirdSeatAfterTwoPasses();
bool IsFourthSeatOpening();   // sets OvercallerLetter when true
bool IsBalancingSeat();
bool HasPenaltyDoubled();
void RecordSideOvercaller();
WideChar OppThreeNTBidder();  // 'b' none
// The first call of BidSeat's opponents in the auction (a bid, a pass or a
// double) was made by BidSeat's left-hand (right-hand) opponent.
bool OppFirstBidByLHO();
bool OppFirstBidByRHO();

} // namespace kestrix
