#include "bidding/fourth_call/fourth_call_sub_frame.h"

namespace kestrix::fourth_call {

// The negative doubler's rebid rules come later: until then it records nothing.
void NegDoublerRebid() {}

} // namespace kestrix::fourth_call
