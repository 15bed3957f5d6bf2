#include "play/suit_leads/later_lead_frame.h"

namespace kestrix {

// Finesses, ruffs and suits missing the ace. Comes later; decides nothing.
LaterStep LaterFinessesRuffsAceOut(bool&, TLaterLeadFacts&) { return LaterStep::Next; }

} // namespace kestrix
