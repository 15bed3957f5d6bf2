#include "bidding/fourth_call/fourth_call_continuation_frame.h"

namespace kestrix::fourth_call {

// The continuation's run B comes later: it decides nothing yet.
void FourthCallContinuationRunB(FourthCallContinuationFrame&) {}

} // namespace kestrix::fourth_call
