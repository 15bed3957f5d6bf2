#include "play/lead_chains/lead_dispatcher_finders.h"

namespace kestrix {

// A seven-card fit with A-K-Q-J-10 between the hands, partner four of them: ChosenSuit. To be built.
bool FindSolidSevenFitSuit() { return false; }

} // namespace kestrix
