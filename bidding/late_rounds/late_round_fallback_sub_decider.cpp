#include "bidding/late_rounds/late_round_fallback_frame.h"

namespace kestrix::late_rounds {

// The fallback's sub-decider comes later: it decides nothing yet.
void LateRoundFallbackSubDecider(LateRoundFallbackFrame&) {}

} // namespace kestrix::late_rounds
