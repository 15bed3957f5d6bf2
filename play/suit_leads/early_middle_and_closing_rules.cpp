#include "play/suit_leads/early_suit_lead_frame.h"

namespace kestrix {

// The second half of the middle rules and the closing rules of the early
// lead rules come later; until then they decide nothing and send the
// dispatcher nowhere.
bool EarlyMiddleRulesSecondHalf(bool&, TEarlyLeadFacts&) { return false; }
void EarlyClosingRules(bool&, TEarlyLeadFacts&) {}

} // namespace kestrix
