#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// The trump-lead block below slam and the finesses toward partner; to be built.
CascadeStep TrumpBlockBelowSlam(bool&, TLeadFacts&) { return CascadeStep::Next; }

// After the trump block: the part-score hand-overs (one leaves for the closing rules); to be built.
CascadeStep PartScoreTrumpHandOvers(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
