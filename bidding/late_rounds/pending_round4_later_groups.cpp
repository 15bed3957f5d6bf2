// The round-four decider's later groups that are not built yet: each
// decides nothing, and the turn goes on to the next group.
#include "bidding/late_rounds/round4_decider_frame.h"

namespace kestrix::late_rounds {

// Stand-in until the finished slam sequence's pass is built.
void Round4SlamSequenceDone(Round4Frame& /*f*/) {}
// Stand-in until the overcaller's rules are built.
void Round4OvercallerRules(Round4Frame& /*f*/) {}
// Stand-in until the double, splinter and slam-step rules are built.
void Round4DoubleSplinterAndSlamStepRules(Round4Frame& /*f*/) {}
// Stand-in until the two-over-one slam tries and minor raises are built.
void Round4TwoOverOneSlamTryRules(Round4Frame& /*f*/) {}
// Stand-in until the rules after partner's jump shift are built.
void Round4PartnerJumpShiftRules(Round4Frame& /*f*/) {}
// Stand-in until the strong jump-shifter's rules are built.
void Round4StrongJumpShifterRules(Round4Frame& /*f*/) {}
// Stand-in until the ace-ask answers and the last penalty double are built.
void Round4AceAnswerAndLastDoubleRules(Round4Frame& /*f*/) {}

} // namespace kestrix::late_rounds
