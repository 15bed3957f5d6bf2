#include "play/notrump/entries.h"

namespace kestrix {

// Stand-in until the safety-play unit's suit choosers are built: finds no suit.
bool PreferMarkedSuitOppsHoldRank(i32) { return false; }

} // namespace kestrix
