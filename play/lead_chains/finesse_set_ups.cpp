#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// Finesse set-ups, the noted suit and slam plans; to be built.
CascadeStep FinesseSetUpsNotedSuitSlamPlans(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
