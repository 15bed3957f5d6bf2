#include "play/lead_chains/lead_dispatcher_finders.h"

namespace kestrix {

// A side suit of six or more together where only the ace is out above the jack: ChosenSuit. To be built.
bool FindSuitToKnockOutAce() { return false; }

} // namespace kestrix
