#include "play/suit_leads/entries.h"

namespace kestrix {

// The trump-plan leads of tricks 2 to 6 and their slam group. Comes later; decides nothing.
void TrumpPlanLeadRules(bool&) {}

} // namespace kestrix
