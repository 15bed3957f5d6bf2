#include "bidding/fourth_call/fourth_call_continuation_frame.h"

namespace kestrix::fourth_call {

// The continuation's run C comes later: it decides nothing yet.
void FourthCallContinuationRunC(FourthCallContinuationFrame&) {}

} // namespace kestrix::fourth_call
