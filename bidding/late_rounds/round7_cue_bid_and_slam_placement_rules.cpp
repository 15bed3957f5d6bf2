#include "bidding/late_rounds/round7_decider_frame.h"

namespace kestrix::late_rounds {

// The round-seven rules for cue-bidding and slam placement come later; until then none fires.
bool Round7CueBidAndSlamPlacementRules(Round7Frame&) { return false; }

} // namespace kestrix::late_rounds
