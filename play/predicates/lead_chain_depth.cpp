#include "play/predicates/lead_chain_depth.h"

namespace kestrix {

i32 LeadChainDepth = 0;
long LeadChainDepthStops = 0;

void ResetLeadChainDepth() { LeadChainDepth = 0; }

LeadChainDepthScope::LeadChainDepthScope() : entered_(LeadChainDepth < kLeadChainDepthLimit)
{
    if (entered_) ++LeadChainDepth;
    else ++LeadChainDepthStops;
}

LeadChainDepthScope::~LeadChainDepthScope()
{
    if (entered_) --LeadChainDepth;
}

} // namespace kestrix
