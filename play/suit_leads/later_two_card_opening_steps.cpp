#include "play/suit_leads/later_lead_frame.h"

namespace kestrix {

// With two cards of the plan suit: the first steps toward partner's length. Comes later; decides nothing.
LaterStep LaterTwoCardOpeningSteps(bool&, TLaterLeadFacts&) { return LaterStep::Next; }

} // namespace kestrix
