// The late rules of the declaring side's third lead chain, tried once the
// earlier blocks have left the lead open. Each rule whose guard holds ends
// the chain, whether or not it chose a card.
#pragma once

#include "play/lead_chains/lead_rules_c.h"

namespace kestrix {

// The late rules in order; true when one fired and the chain is to end.
bool ChainCLateRules(const TChainCValues& v, bool& Done);

// Partner's ruffs, the six-level plans around partner's singleton and the
// suit just led, and the low cards in a suit partner is void in.
bool ChainCPartnerRuffsAndSingletonPlans(const TChainCValues& v, bool& Done);
// Low cards in the plan suit partner can ruff, the top of a short honour
// suit from a balanced hand, and the early slam leads toward partner's entry.
bool ChainCPlanSuitAndBalancedHandLeads(const TChainCValues& v, bool& Done);
// The last six-level rules, ending in the hand-over to the trump-drawing rules.
bool ChainCLastSixLevelRules(const TChainCValues& v, bool& Done);

} // namespace kestrix
