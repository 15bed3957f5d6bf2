#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/late_round_fallback_frame.h"

namespace kestrix {

// The later rounds' fallback rules come later: it records nothing yet.
void LateRoundFallbackDecider(WideChar&) {}

} // namespace kestrix
