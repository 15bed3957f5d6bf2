#include "play/notrump/safety_choosers.h"

namespace kestrix {

// Stand-in until the safety-play suit choosers are built: finds no suit.
bool PreferMarkedSuitOppsHoldRank(i32) { return false; }

} // namespace kestrix
