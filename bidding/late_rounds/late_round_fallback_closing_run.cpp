#include "bidding/late_rounds/late_round_fallback_steps.h"

namespace kestrix::late_rounds {

// The closing run comes later: it decides nothing yet.
void LateRoundFallbackClosingRun(LateRoundFallbackFrame&) {}

} // namespace kestrix::late_rounds
