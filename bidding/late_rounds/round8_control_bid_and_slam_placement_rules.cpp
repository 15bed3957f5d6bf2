#include "bidding/late_rounds/round8_decider_frame.h"

namespace kestrix::late_rounds {

// The round-eight control bids, slam placement and final pass come later; until then nothing is decided here.
void Round8ControlBidAndSlamPlacementRules(Round8Frame&) {}

} // namespace kestrix::late_rounds
