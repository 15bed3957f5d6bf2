#include "bidding/fourth_call/fourth_call_frame.h"

namespace kestrix::fourth_call {

// The weak-hand run's exit block comes with the decider's rules.
void FourthCallExitBlock(FourthCallFrame&) {}

// The tail after the call comes with the decider's rules.
void FourthCallTail(FourthCallFrame&) {}

} // namespace kestrix::fourth_call
