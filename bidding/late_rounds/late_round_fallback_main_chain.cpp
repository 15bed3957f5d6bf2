#include "bidding/late_rounds/late_round_fallback_steps.h"

namespace kestrix::late_rounds {

// The main chain (notrump rebids, passes, raises and the opening-strength
// rules) comes later: it decides nothing yet.
void LateRoundFallbackMainChain(LateRoundFallbackFrame&) {}

} // namespace kestrix::late_rounds
