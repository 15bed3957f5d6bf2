#include "bidding/fourth_call/fourth_call_continuation_frame.h"

namespace kestrix::fourth_call {

// The continuation's run D comes later: it decides nothing yet.
void FourthCallContinuationRunD(FourthCallContinuationFrame&) {}

// The continuation's 2NT block comes with run D: it decides nothing yet.
void FourthCallContinuation2NTBlock(FourthCallContinuationFrame&) {}

} // namespace kestrix::fourth_call
