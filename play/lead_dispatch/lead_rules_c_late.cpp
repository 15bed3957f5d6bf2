// The late rules of the third lead chain, in order.
#include "play/lead_dispatch/lead_rules_c_late.h"

namespace kestrix {

bool ChainCLateRules(const TChainCValues& v, bool& Done)
{
    return ChainCPartnerRuffsAndSingletonPlans(v, Done) || ChainCPlanSuitAndBalancedHandLeads(v, Done) ||
           ChainCLastSixLevelRules(v, Done);
}

// The low cards in the plan suit, the balanced-hand leads and the early
// slam leads toward partner's entry come later; until then they decide nothing.
bool ChainCPlanSuitAndBalancedHandLeads(const TChainCValues&, bool&) { return false; }

// The chain's last six-level rules and its final hand-over to the
// trump-drawing rules come later; until then they decide nothing.
bool ChainCLastSixLevelRules(const TChainCValues&, bool&) { return false; }

} // namespace kestrix
