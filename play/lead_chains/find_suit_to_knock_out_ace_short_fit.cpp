#include "play/lead_chains/lead_dispatcher_finders.h"

namespace kestrix {

// A side suit the leader holds where only the ace is out, in a short fit: ChosenSuit. To be built.
bool FindSuitToKnockOutAceShortFit() { return false; }

} // namespace kestrix
