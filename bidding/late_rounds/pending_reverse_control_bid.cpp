#include "bidding/late_rounds/entries.h"

namespace kestrix {

// Stand-in until the control bid after a reverse is built: makes no call.
void ReverseControlBid() {}

} // namespace kestrix
