// The late-round fallback's steps after its first runs, in the order the
// chains run them: partner's repeat of the third-bid strain, the round-6
// rule, the main chain and the closing run.
#pragma once

#include "bidding/late_rounds/late_round_fallback_frame.h"

namespace kestrix::late_rounds {

void LateRoundFallbackRepeatChain(LateRoundFallbackFrame& f);
void LateRoundFallbackRoundSixRule(LateRoundFallbackFrame& f);
void LateRoundFallbackMainChain(LateRoundFallbackFrame& f);
// The main chain's second stretch, tried when none of the first fits.
void LateRoundFallbackOpeningStrengthChain(LateRoundFallbackFrame& f);
void LateRoundFallbackClosingRun(LateRoundFallbackFrame& f);

} // namespace kestrix::late_rounds
