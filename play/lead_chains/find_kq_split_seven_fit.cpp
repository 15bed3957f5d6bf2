#include "play/lead_chains/lead_dispatcher_finders.h"

namespace kestrix {

// A seven-card fit with the king and queen split between the hands: ChosenSuit. To be built.
bool FindKQSplitSevenFit() { return false; }

} // namespace kestrix
