// The late rules of the declaring side's third lead chain, tried once the
// earlier blocks have left the lead open. Each rule whose guard holds ends
// the chain, whether or not it chose a card.
#pragma once

#include "play/lead_dispatch/lead_rules_c.h"

namespace kestrix {

// The late rules in order; true when one fired and the chain is to end.
bool ChainCLateRules(const TChainCValues& v, bool& Done);

// Partner's ruffs, the six-level plans around partner's singleton and the
// suit just led, and the low cards in a suit partner is void in.
bool ChainCPartnerRuffsAndSingletonPlans(const TChainCValues& v, bool& Done);

} // namespace kestrix
