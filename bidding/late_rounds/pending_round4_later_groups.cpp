// The round-four decider's later groups that are not built yet: each
// decides nothing, and the turn goes on to the next group.
#include "bidding/late_rounds/round4_decider_frame.h"

namespace kestrix::late_rounds {

// Stand-in until the preference, jump-shift and slam-try rules are built.
void Round4TwoOverOnePreferenceRules(Round4Frame& /*f*/) {}
// Stand-in until the cue-bid, slam-jump and splinter rules are built.
void Round4CueBidAndSplinterRules(Round4Frame& /*f*/) {}

} // namespace kestrix::late_rounds
