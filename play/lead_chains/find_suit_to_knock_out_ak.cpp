#include "play/lead_chains/lead_dispatcher_finders.h"

namespace kestrix {

// An untouched side suit of four and four missing only the ace and king: ChosenSuit. To be built.
bool FindSuitToKnockOutAK() { return false; }

} // namespace kestrix
