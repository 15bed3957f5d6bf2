#include "play/suit_leads/entries.h"

namespace kestrix {

// Continues, drops or replaces the suit the declaring side's plan names. Comes later; decides nothing.
void DeclPlanSuitRules(bool&) {}

} // namespace kestrix
