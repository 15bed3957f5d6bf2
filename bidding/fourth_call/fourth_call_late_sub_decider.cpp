#include "bidding/fourth_call/fourth_call_continuation_frame.h"

namespace kestrix::fourth_call {

// The late sub-decider's rules come later: it decides nothing yet.
void FourthCallLateSubDecider(bool&, bool&, WideChar&) {}

} // namespace kestrix::fourth_call
