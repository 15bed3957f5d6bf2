// The third lead chain's singleton and void leads, and its gate to the late rules.
#include "play/lead_dispatch/lead_rules_c.h"

namespace kestrix {

// Not built yet: decides nothing.
bool ChainCSingletonVoidLeadsAndGate(const TChainCValues&, bool&) { return false; }

} // namespace kestrix
