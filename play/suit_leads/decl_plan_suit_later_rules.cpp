#include "play/suit_leads/decl_plan_suit_frame.h"

namespace kestrix {

// The planned-suit rules after the first group. Come later; decide nothing.
void DeclPlanSuitLaterRules(bool&, TDeclPlanFacts&) {}

} // namespace kestrix
