#include "bidding/competitive/answer_takeout_double_frame.h"

namespace kestrix {

// The passed hand's new-suit rules come later: they decide nothing yet.
void AnswerDoublePassedHandNewSuit(AnswerDoubleFrame&) {}

} // namespace kestrix
