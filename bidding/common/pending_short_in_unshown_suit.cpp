#include "bidding/common/late_round_picks.h"

namespace kestrix {

// Stand-in until the late-round tests and pickers are built: no short suit.
bool ShortInUnshownSuit() { return false; }

} // namespace kestrix
