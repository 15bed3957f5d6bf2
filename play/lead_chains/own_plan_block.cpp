#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// The plans while the top trumps are out, before the own-plan block; to be built.
CascadeStep TopTrumpsOutPlans(bool&, TLeadFacts&) { return CascadeStep::Next; }

// The own-plan block (where the cascade resumes) and the trumps-drawn leads; to be built.
CascadeStep OwnPlanBlock(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
