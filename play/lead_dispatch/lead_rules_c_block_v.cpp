// The third lead chain from the leader's second five-card suit on: block V,
// the opponents' suit, trump leads toward short trumps, the weak-suit rules,
// eight-card fits, finesses toward partner and ruff plans.
#include "play/lead_dispatch/lead_rules_c.h"

namespace kestrix {

// Not built yet: decides nothing.
bool ChainCSecondFiveCardSuitAndLater(const TChainCValues&, bool&) { return false; }

} // namespace kestrix
