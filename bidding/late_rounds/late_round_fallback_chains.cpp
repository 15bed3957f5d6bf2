// The late-round fallback's chains after its first runs: partner's repeat
// of the third-bid strain, the round-6 rule (tried whatever was decided),
// the main chain and the closing run. A rule that ends the routine or
// hands the turn back stops them all.
#include "bidding/late_rounds/late_round_fallback_steps.h"

namespace kestrix::late_rounds {

namespace {

bool Stopped(const LateRoundFallbackFrame& f) { return f.HandBack || f.Ended; }

} // namespace

void LateRoundFallbackChains(LateRoundFallbackFrame& f)
{
    if (!f.Decided && f.Last.Strain == f.Third.Strain) LateRoundFallbackRepeatChain(f);
    if (Stopped(f)) return;
    LateRoundFallbackRoundSixRule(f);
    if (Stopped(f) || f.Decided) return;
    LateRoundFallbackMainChain(f);
    if (Stopped(f) || f.Decided) return;
    LateRoundFallbackClosingRun(f);
}

} // namespace kestrix::late_rounds
