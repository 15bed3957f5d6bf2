#include "bidding/late_rounds/late_call_rules.h"

namespace kestrix::late_rounds {

// Comes with the later late-round rules.
void LateSplinterAndJumpShiftRules(LateAuctionFrame&) {}

} // namespace kestrix::late_rounds
