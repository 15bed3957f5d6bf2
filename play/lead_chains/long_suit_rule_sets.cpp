#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// The long-suit rule sets and the last inline rules; to be built.
CascadeStep LongSuitRuleSets(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
