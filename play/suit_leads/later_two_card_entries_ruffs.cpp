#include "play/suit_leads/later_lead_frame.h"

namespace kestrix {

// With two cards of the plan suit: entries, ruffs and honour checks. Comes later; decides nothing.
LaterStep LaterTwoCardEntriesAndRuffs(bool&, TLaterLeadFacts&) { return LaterStep::Next; }

} // namespace kestrix
