#include "play/suit_leads/early_suit_lead_frame.h"

namespace kestrix {

// The middle and closing groups of the early lead rules come later; until
// then they decide nothing and send the dispatcher nowhere.
void EarlyMiddleRulesFirstHalf(bool&, TEarlyLeadFacts&) {}
void EarlyMiddleRulesSecondHalf(bool&, TEarlyLeadFacts&) {}
void EarlyClosingRules(bool&, TEarlyLeadFacts&) {}

} // namespace kestrix
