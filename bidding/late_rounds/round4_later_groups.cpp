// The round-four decider's later rule groups, in the order they are tried.
// A pass chosen by a group (the finished slam sequence) ends the run: the
// decider's closing step makes it.
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round4_decider_frame.h"

namespace kestrix::late_rounds {

namespace {

using Round4Group = void (*)(Round4Frame&);

bool OpenAndNoPassChosen(const Round4Frame& f) { return f.Open() && !PassChosenF; }

const Round4Group kLaterGroups[] = {
    Round4SlamSequenceDone,
    Round4OvercallerRules,
    Round4DoubleSplinterAndSlamStepRules,
    Round4TwoOverOneSlamTryRules,
    Round4TwoOverOneMajorGameRules,
    Round4TwoOverOneNotrumpRules,
    Round4TwoOverOneMinorRules,
    Round4TwoOverOneLongMajorRules,
    Round4TwoOverOnePreferenceRules,
    Round4CueBidAndSplinterRules,
    Round4PartnerJumpShiftRules,
    Round4StrongJumpShifterRules,
    Round4AceAnswerAndLastDoubleRules,
};

} // namespace

void Round4LaterGroups(Round4Frame& f) { RunWhileOpen(f, OpenAndNoPassChosen, kLaterGroups); }

} // namespace kestrix::late_rounds
