#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round4_fallback_frame.h"

namespace kestrix {

// The fifth call's fallback rules come later: it records nothing yet.
void Round4FallbackDecider(WideChar&) {}

} // namespace kestrix
