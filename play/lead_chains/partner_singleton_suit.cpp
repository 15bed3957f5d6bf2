#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// The partner-singleton block's guard: the block is passed when it fails; to be built.
CascadeStep PartnerSingletonBlockGate(bool&, TLeadFacts&) { return CascadeStep::Next; }

// The partner-singleton block's rules (also reached by a jump, its guard then holding); to be built.
CascadeStep PartnerSingletonBlock(bool&, TLeadFacts&) { return CascadeStep::Next; }

// The leads after the trumps are drawn; to be built.
CascadeStep LeadsAfterTrumpsDrawn(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
