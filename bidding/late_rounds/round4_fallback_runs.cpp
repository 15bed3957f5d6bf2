#include "bidding/late_rounds/round4_fallback_frame.h"

namespace kestrix::late_rounds {

// The fallback's runs after the first two come later: they decide nothing yet.
void Round4FallbackRuns3To15(Round4FallbackFrame&) {}

} // namespace kestrix::late_rounds
