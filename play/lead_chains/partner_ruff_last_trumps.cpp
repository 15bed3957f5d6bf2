#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// Partner's ruff, the last trumps and the nearly-run suits; to be built.
CascadeStep PartnerRuffLastTrumps(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
