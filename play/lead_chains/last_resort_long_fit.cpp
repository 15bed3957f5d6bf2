#include "play/lead_chains/lead_rules_last_frame.h"

namespace kestrix {

// The long fit suit, first rules (with no long fit suit, to the no-fit rules); to be built.
LastStep LongFitSuitLeads(bool&, TLastLeadFacts&) { return LastStep::Next; }

} // namespace kestrix
