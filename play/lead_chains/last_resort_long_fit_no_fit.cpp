#include "play/lead_chains/lead_rules_last_frame.h"

namespace kestrix {

// The long fit suit, last rules (then to the last rules); to be built.
LastStep LongFitSuitLastRules(bool&, TLastLeadFacts&) { return LastStep::Next; }

// The leads with no long fit suit; to be built.
LastStep NoFitSuitLeads(bool&, TLastLeadFacts&) { return LastStep::Next; }

} // namespace kestrix
