#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// Two top trumps, trump-suit plans and the short weak suit at slam; to be built.
CascadeStep TwoTopTrumpsTrumpPlans(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
