// The third lead chain's last late rules: low cards in the plan suit,
// balanced-hand leads, the six-level rules and the final hand-over.
#include "play/lead_dispatch/lead_rules_c_late.h"

namespace kestrix {

// Not built yet: decide nothing.
bool ChainCPlanSuitAndBalancedHandLeads(const TChainCValues&, bool&) { return false; }
bool ChainCLastSixLevelRules(const TChainCValues&, bool&) { return false; }

} // namespace kestrix
