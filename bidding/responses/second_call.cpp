#include "bidding/responses/second_call.h"

namespace kestrix {

// The responses come later: until then the seat records nothing and the
// auction loop passes for it.
void SecondCallDecider() {}

} // namespace kestrix
