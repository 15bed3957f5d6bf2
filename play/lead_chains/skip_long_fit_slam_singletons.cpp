#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// Skipping the long fit suit (else to the closing rules) and slam leads on singletons; to be built.
CascadeStep SkipLongFitSlamSingletons(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
