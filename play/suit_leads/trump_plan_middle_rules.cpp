#include "play/suit_leads/trump_plan_frame.h"

namespace kestrix {

// The trump-plan leads' second group. Comes later; decides nothing.
void TrumpPlanMiddleRules(bool&, TTrumpPlanFacts&) {}

} // namespace kestrix
