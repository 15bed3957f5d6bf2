// The round-four continuation's slam rules after the side's cue bid in a
// suit contract, second half: every path ends the routine.
#include "bidding/late_rounds/round4_continuation_frame.h"

namespace kestrix::late_rounds {

// Empty until its rules are built: it decides nothing yet.
void Round4ContinuationCueSlamLaterRules(Round4ContinuationFrame& /*f*/) {}

} // namespace kestrix::late_rounds
