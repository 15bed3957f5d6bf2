#include "bidding/competitive/answer_takeout_double_frame.h"

namespace kestrix {

// The weak-hand group comes later: it decides nothing yet.
void AnswerDoubleWeakHandGroup(AnswerDoubleFrame&) {}

} // namespace kestrix
