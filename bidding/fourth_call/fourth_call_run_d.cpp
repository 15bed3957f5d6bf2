#include "bidding/fourth_call/fourth_call_frame.h"

namespace kestrix::fourth_call {

// The weak-hand run comes later: until then its guard fails and the last hand-over runs.
RunDEnd FourthCallRunD(FourthCallFrame&) { return RunDEnd::GuardFailed; }

} // namespace kestrix::fourth_call
