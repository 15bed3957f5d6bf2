// Placeholder: the asker's call after the answer to its ace ask comes with
// the cascade's frame; until then it decides nothing.
#include "bidding/slam/entries.h"
#include "bidding/slam/step0_frame.h"

namespace kestrix::step0 {

void BidSixInAgreed(Step0Frame&) {}
void FiveOrSixFallback(Step0Frame&) {}
bool NotrumpOrMichaelsShown(const Step0Frame&) { return false; }

} // namespace kestrix::step0

namespace kestrix {

void SlamConvStep0Rules(bool&) {}

} // namespace kestrix
