#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// Partner void in a side suit and holding trumps (a resume point; one rule goes to the partner-singleton block); to be built.
CascadeStep PartnerVoidHoldsTrumps(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
