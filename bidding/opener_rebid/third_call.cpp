#include "bidding/opener_rebid/third_call.h"

namespace kestrix {

// Opener's rebid rules come later: until then the seat records nothing and
// the auction loop passes for it.
void ThirdCallDecider() {}

} // namespace kestrix
