#include "play/suit_leads/later_lead_frame.h"

namespace kestrix {

// Ruffs toward partner and runs of the plan suit. Comes later; decides nothing.
LaterStep LaterPartnerRuffsAndPlanRuns(bool&, TLaterLeadFacts&) { return LaterStep::Next; }

} // namespace kestrix
