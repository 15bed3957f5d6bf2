#include "bidding/fourth_call/fourth_call_continuation_frame.h"

namespace kestrix::fourth_call {

// The continuation's entry and first run come later: it decides nothing yet.
void FourthCallContinuation(bool&, bool&, bool&, WideChar&) {}

} // namespace kestrix::fourth_call
