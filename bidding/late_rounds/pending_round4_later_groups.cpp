// The round-four decider's later groups that are not built yet: each
// decides nothing, and the turn goes on to the next group.
#include "bidding/late_rounds/round4_decider_frame.h"

namespace kestrix::late_rounds {

// Stand-in until the two-over-one major games and control bids are built.
void Round4TwoOverOneMajorGameRules(Round4Frame& /*f*/) {}
// Stand-in until the two-over-one notrump games and ace asks are built.
void Round4TwoOverOneNotrumpRules(Round4Frame& /*f*/) {}
// Stand-in until the two-over-one long-major rules are built.
void Round4TwoOverOneLongMajorRules(Round4Frame& /*f*/) {}
// Stand-in until the preference, jump-shift and slam-try rules are built.
void Round4TwoOverOnePreferenceRules(Round4Frame& /*f*/) {}
// Stand-in until the cue-bid, slam-jump and splinter rules are built.
void Round4CueBidAndSplinterRules(Round4Frame& /*f*/) {}

} // namespace kestrix::late_rounds
