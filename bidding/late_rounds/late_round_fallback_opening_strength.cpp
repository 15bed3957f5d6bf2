#include "bidding/late_rounds/late_round_fallback_steps.h"

namespace kestrix::late_rounds {

// The main chain's opening-strength stretch and game choices come later:
// they decide nothing yet.
void LateRoundFallbackOpeningStrengthChain(LateRoundFallbackFrame&) {}

} // namespace kestrix::late_rounds
