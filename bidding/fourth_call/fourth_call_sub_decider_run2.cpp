#include "bidding/fourth_call/fourth_call_sub_frame.h"

namespace kestrix::fourth_call {

// The sub-decider's second run comes later: it decides nothing yet.
void FourthCallSubDeciderRun2(FourthCallSubFrame&) {}

} // namespace kestrix::fourth_call
