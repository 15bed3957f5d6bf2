#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// Declarer with a suit partner can run, and partner's void suit at the start; to be built.
CascadeStep SuitPartnerCanRunVoidAtStart(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
