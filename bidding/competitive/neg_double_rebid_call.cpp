// The later call of a player whose partner made a negative double. No rules
// of its own are written for this turn yet: it decides nothing, and the
// caller's next rules speak instead.
#include "bidding/competitive/entries.h"

namespace kestrix {

void NegDoubleRebidCall(bool& decided) { decided = false; }

} // namespace kestrix
