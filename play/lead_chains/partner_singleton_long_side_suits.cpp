#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// Partner's singleton, long side suits and eight-card trump fits (one rule leaves for the closing rules); to be built.
CascadeStep PartnerSingletonLongSideSuits(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
