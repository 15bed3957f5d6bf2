#include "play/suit_leads/later_lead_frame.h"

namespace kestrix {

// With two cards of the plan suit: long-suit and early-trick leads. Comes later; decides nothing.
LaterStep LaterTwoCardLongSuitLeads(bool&, TLaterLeadFacts&) { return LaterStep::Next; }

} // namespace kestrix
