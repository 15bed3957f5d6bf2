#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round6_frame.h"

namespace kestrix {

// The rules of the seventh call come later.
void Round6Decider() {}

} // namespace kestrix
