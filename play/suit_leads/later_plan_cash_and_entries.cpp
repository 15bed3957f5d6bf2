#include "play/suit_leads/later_lead_frame.h"

namespace kestrix {

// Cashing the plan suit, trump finesses and partner's entries. Comes later; decides nothing.
LaterStep LaterPlanCashAndEntries(bool&, TLaterLeadFacts&) { return LaterStep::Next; }

} // namespace kestrix
