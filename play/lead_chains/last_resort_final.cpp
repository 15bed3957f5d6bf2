#include "play/lead_chains/lead_rules_last_frame.h"

namespace kestrix {

// The last rules of the chain; to be built.
LastStep LastResortFinalRules(bool&, TLastLeadFacts&) { return LastStep::Next; }

} // namespace kestrix
