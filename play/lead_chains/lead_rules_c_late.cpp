// The late rules of the third lead chain, in order.
#include "play/lead_chains/lead_rules_c_late.h"

namespace kestrix {

bool ChainCLateRules(const TChainCValues& v, bool& Done)
{
    return ChainCPartnerRuffsAndSingletonPlans(v, Done) || ChainCPlanSuitAndBalancedHandLeads(v, Done) ||
           ChainCLastSixLevelRules(v, Done);
}

} // namespace kestrix
