#include "bidding/late_rounds/late_response_cascade_frame.h"

namespace kestrix::late_rounds {

// The cascade's middle rule groups, in order, while nothing is decided.
void LateResponseCascadeRest(LateResponseCascadeFrame& f)
{
    if (LateResponseSlamTryRules(f)) return;
    if (LateResponseStopperRules(f)) return;
    LateResponsePreferenceRules(f);
}

} // namespace kestrix::late_rounds
