#include "bidding/late_rounds/round4_fallback_frame.h"
#include "bidding/late_rounds/round4_fallback_rules.h"

namespace kestrix::late_rounds {

// The fallback's runs after the first two; a run whose rule made the call
// itself ends the routine.
void Round4FallbackRuns3To15(Round4FallbackFrame& f)
{
    Round4FallbackNotrumpRuns(f);
    if (f.Ended) return;
    Round4FallbackFirstSuitRun(f);
    Round4FallbackRepeatedSecondSuitRun(f);
    Round4FallbackPartnerSuitRuns(f);
    Round4FallbackShortRuns(f);
    Round4FallbackNewStrainRun(f);
    if (f.Ended) return;
    Round4FallbackClosingRun(f);
}

} // namespace kestrix::late_rounds
