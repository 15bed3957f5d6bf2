#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

// The mid-play leads: revising a chosen lead, the first two groups. Comes later; decides nothing.
MidStep MidReviseLeadRules(bool&, const TMidLeadFacts&) { return MidStep::Next; }

} // namespace kestrix
