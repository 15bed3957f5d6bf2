#include "bidding/later_rounds/third_call_fallback.h"

namespace kestrix {

// Built with the later constructive rounds; until then it makes no call.
void ThirdCallFallback(bool, WideChar, i32, i32) {}

} // namespace kestrix
