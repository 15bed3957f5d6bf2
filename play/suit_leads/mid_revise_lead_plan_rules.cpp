#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

// The mid-play leads: revising a chosen lead to the side's plan. Comes later; decides nothing.
MidStep MidReviseLeadPlanRules(bool&, const TMidLeadFacts&) { return MidStep::Next; }

} // namespace kestrix
