#include "play/suit_leads/later_lead_frame.h"

namespace kestrix {

// The declaring side's closing leads of the cascade. Comes later; decides nothing.
LaterStep LaterLeadClosingRules(bool&, TLaterLeadFacts&) { return LaterStep::Next; }

} // namespace kestrix
