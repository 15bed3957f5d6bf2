#include "play/suit_leads/later_lead_frame.h"

namespace kestrix {

// Continues, drops or hands over the plan suit (to the trump-drawing chain), and makes trumps the plan suit once. Comes later; decides nothing.
LaterStep LaterPlanSuitChecks(bool&, TLaterLeadFacts&) { return LaterStep::Next; }

} // namespace kestrix
