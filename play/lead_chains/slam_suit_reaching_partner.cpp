#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// At slam with trumps drawn, the suit that reaches partner; to be built.
CascadeStep SlamSuitReachingPartner(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
