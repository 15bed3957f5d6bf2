// The answer's doubles: a penalty double of their contract, or a responsive
// double after partner's double and their raise. Each makes the call and
// books it as the side's second bid; a double the auction does not allow
// is not made.
#pragma once

#include "bidding/competitive/answer_takeout_double_frame.h"

namespace kestrix {

// True when the double was made (the answer has then made its call).
bool AnswerPenaltyDouble(AnswerDoubleFrame& f);
bool AnswerResponsiveDouble(AnswerDoubleFrame& f);

} // namespace kestrix
