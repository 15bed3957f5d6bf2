#include "bidding/competitive/answer_takeout_double_frame.h"

namespace kestrix {

// The closing rules come later: they decide nothing yet.
void AnswerDoubleClosingRules(AnswerDoubleFrame&) {}

// The fourth-suit rule comes later: it decides nothing yet.
void AnswerDoubleFourthSuitRule(AnswerDoubleFrame&) {}

} // namespace kestrix
