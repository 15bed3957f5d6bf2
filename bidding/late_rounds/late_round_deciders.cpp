#include "bidding/late_rounds/late_round_deciders.h"

namespace kestrix {

// The late-round rules come later: until then each of these records nothing
// and the auction loop passes for the seat.
void Round4Decider() {}
void LateAuctionCall(bool& flag) { flag = false; }
void Round7Decider() {}
void Round8Decider() {}
void Round9Decider() {}
void Round10PlusDecider() {}

} // namespace kestrix
