#include "bidding/late_rounds/late_response_cascade_frame.h"

namespace kestrix::late_rounds {

// The cascade's last two rule groups, in order, while nothing is decided.
// When neither fires, the cascade ends with no call and neither flag set.
void LateResponseCascadeClosingRules(LateResponseCascadeFrame& f)
{
    if (LateResponseSlamControlRules(f)) return;
    LateResponseLastRules(f);
}

} // namespace kestrix::late_rounds
