#include "bidding/competitive/answer_takeout_double_frame.h"

namespace kestrix {

// The competitive-hand rules over a bid on the right come later.
void AnswerDoubleRhoBidCompetitive(AnswerDoubleFrame&) {}

} // namespace kestrix
