// The round-four continuation in the side's notrump auction: transfers and
// the defences.
#include "bidding/late_rounds/round4_continuation_frame.h"

namespace kestrix::late_rounds {

// Empty until its rules are built: it decides nothing yet.
void Round4ContinuationNotrumpRules(Round4ContinuationFrame& /*f*/) {}

} // namespace kestrix::late_rounds
