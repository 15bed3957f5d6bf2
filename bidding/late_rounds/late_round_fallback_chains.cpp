#include "bidding/late_rounds/late_round_fallback_frame.h"

namespace kestrix::late_rounds {

// The fallback's rule chains come later: they decide nothing yet.
void LateRoundFallbackChains(LateRoundFallbackFrame&) {}

} // namespace kestrix::late_rounds
