// The round-four continuation after a reverse, and after the side's weak and
// strong two-bids.
#include "bidding/late_rounds/round4_continuation_frame.h"

namespace kestrix::late_rounds {

// Empty until its rules are built: it decides nothing yet.
void Round4ContinuationReverseAndTwoBidRules(Round4ContinuationFrame& /*f*/) {}

} // namespace kestrix::late_rounds
