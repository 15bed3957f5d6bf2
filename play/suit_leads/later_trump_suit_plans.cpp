#include "play/suit_leads/later_lead_frame.h"

namespace kestrix {

// Plans in the trump suit and the fallbacks of the plan suit. Comes later; decides nothing.
LaterStep LaterTrumpSuitPlansAndFallbacks(bool&, TLaterLeadFacts&) { return LaterStep::Next; }

} // namespace kestrix
