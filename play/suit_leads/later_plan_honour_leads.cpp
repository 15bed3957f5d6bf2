#include "play/suit_leads/later_lead_frame.h"

namespace kestrix {

// Honour leads in the plan suit and the continuation of a recorded plan. Comes later; decides nothing.
LaterStep LaterPlanHonourLeads(bool&, TLaterLeadFacts&) { return LaterStep::Next; }

} // namespace kestrix
