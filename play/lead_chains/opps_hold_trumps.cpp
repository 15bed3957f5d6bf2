#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// The leads while the opponents still hold trumps; to be built.
CascadeStep OppsStillHoldTrumpsLeads(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
