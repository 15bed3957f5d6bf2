#include "bidding/competitive/answer_takeout_double_frame.h"

namespace kestrix {

// The strong-hand rules over a bid on the right come later.
void AnswerDoubleRhoBidStrongHands(AnswerDoubleFrame&) {}

} // namespace kestrix
