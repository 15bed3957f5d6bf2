#include "bidding/late_rounds/late_response_cascade_frame.h"

namespace kestrix::late_rounds {

// Comes with the later late-round rules: nothing is decided yet.
void LateResponseCascadeClosingRules(LateResponseCascadeFrame&) {}

} // namespace kestrix::late_rounds
