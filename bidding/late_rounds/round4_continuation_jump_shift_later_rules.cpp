// The round-four continuation after this seat's jump shift, second half,
// then the rules around a 3NT contract and partner's new suit without a jump
// shift.
#include "bidding/late_rounds/round4_continuation_frame.h"

namespace kestrix::late_rounds {

// Empty until its rules are built: it decides nothing yet.
void Round4ContinuationJumpShiftLaterRules(Round4ContinuationFrame& /*f*/) {}

} // namespace kestrix::late_rounds
