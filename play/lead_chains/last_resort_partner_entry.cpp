#include "play/lead_chains/lead_rules_last_frame.h"

namespace kestrix {

// Partner's entry suit; to be built.
LastStep PartnerEntrySuitLeads(bool&, TLastLeadFacts&) { return LastStep::Next; }

} // namespace kestrix
