#include "play/suit_leads/early_suit_lead_frame.h"

namespace kestrix {

// The closing rules of the early lead rules come later; until then they
// decide nothing and send the dispatcher nowhere.
void EarlyClosingRules(bool&, TEarlyLeadFacts&) {}

} // namespace kestrix
