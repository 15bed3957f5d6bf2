#include "bidding/late_rounds/late_call_rules.h"

namespace kestrix::late_rounds {

void LateSplinterAndJumpShiftRules(LateAuctionFrame& f)
{
    if (FrameOpen(f)) LateSplinterAndTwoOverOneRules(f);
    if (FrameOpen(f)) LateThreeNotrumpAndReverseRules(f);
    if (FrameOpen(f)) LateSlamTryAndLongSuitRules(f);
}

} // namespace kestrix::late_rounds
