#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// The plan-suit continuation rules and the hand-over to the later lead rules; to be built.
CascadeStep PlanSuitContinuation(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
