#include "play/lead_chains/lead_dispatcher_finders.h"

namespace kestrix {

// An untouched seven-card fit dealt A-K without the queen, tens and better placed: ChosenSuit. To be built.
bool FindAKNoQTenHighSevenFit() { return false; }

} // namespace kestrix
