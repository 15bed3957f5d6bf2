// The round-four continuation after a two-over-one response, and the fits
// below game.
#include "bidding/late_rounds/round4_continuation_frame.h"

namespace kestrix::late_rounds {

// Empty until its rules are built: it decides nothing yet.
void Round4ContinuationTwoOverOneRules(Round4ContinuationFrame& /*f*/) {}

} // namespace kestrix::late_rounds
