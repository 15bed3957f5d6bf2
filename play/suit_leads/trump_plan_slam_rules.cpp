#include "play/suit_leads/trump_plan_frame.h"

namespace kestrix {

// The trump-plan leads at a small slam. Comes later; decides nothing.
void TrumpPlanSlamRules(bool&, TTrumpPlanFacts&) {}

} // namespace kestrix
