#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

// The mid-play leads: the cascade's closing rules. Comes later; decides nothing.
void MidClosingRules(bool&, const TMidLeadFacts&) {}

} // namespace kestrix
