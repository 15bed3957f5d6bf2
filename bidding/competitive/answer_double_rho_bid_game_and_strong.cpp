#include "bidding/competitive/answer_takeout_double_frame.h"

namespace kestrix {

// The game-level and strong-hand rules over a bid on the right come later.
void AnswerDoubleRhoBidGameAndStrong(AnswerDoubleFrame&) {}

} // namespace kestrix
