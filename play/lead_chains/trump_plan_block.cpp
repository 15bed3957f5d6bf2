#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// One rule and the trump-plan block (entered, it leaves the lead to the closing rules); to be built.
CascadeStep TrumpPlanBlock(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
