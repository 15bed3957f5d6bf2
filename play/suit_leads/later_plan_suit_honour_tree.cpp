#include "play/suit_leads/later_lead_frame.h"

namespace kestrix {

// The plan suit's lead by the honours the two hands hold there. Comes later; decides nothing.
LaterStep LaterPlanSuitHonourTree(bool&, TLaterLeadFacts&) { return LaterStep::Next; }

} // namespace kestrix
