#include "play/suit_leads/later_lead_frame.h"

namespace kestrix {

// With two cards of the plan suit: finesses and unblocks. Comes later; decides nothing.
LaterStep LaterTwoCardFinesses(bool&, TLaterLeadFacts&) { return LaterStep::Next; }

} // namespace kestrix
