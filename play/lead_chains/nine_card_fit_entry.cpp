#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// The nine-card trump fit block: its entry (not entered, the block is passed) and first two groups; to be built.
CascadeStep NineCardFitEntryGroups(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
