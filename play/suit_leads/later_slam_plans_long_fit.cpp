#include "play/suit_leads/later_lead_frame.h"

namespace kestrix {

// Slam plans and the long-fit suit. Comes later; decides nothing.
LaterStep LaterSlamPlansAndLongFit(bool&, TLaterLeadFacts&) { return LaterStep::Next; }

} // namespace kestrix
