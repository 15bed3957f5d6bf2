#include "play/lead_chains/lead_dispatcher_finders.h"

namespace kestrix {

// An untouched seven-card fit dealt A-K without the queen, the jack out: ChosenSuit. To be built.
bool FindAKNoQJackOutSevenFit() { return false; }

} // namespace kestrix
