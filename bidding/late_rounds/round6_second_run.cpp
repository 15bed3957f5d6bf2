#include "bidding/late_rounds/round6_frame.h"

namespace kestrix::late_rounds {

// The round-six decider's second run comes later: it decides nothing yet.
void Round6SecondRun(Round6Frame&) {}

// The default cue bid comes with the second run.
void Round6DefaultCueBid(Round6Frame&) {}

} // namespace kestrix::late_rounds
