#include "play/lead_chains/lead_rules_last_frame.h"

namespace kestrix {

// The current suit when partner has no void; to be built.
LastStep CurrentSuitNoPartnerVoid(bool&, TLastLeadFacts&) { return LastStep::Next; }

} // namespace kestrix
