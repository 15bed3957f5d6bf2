#include "play/suit_leads/entries.h"

namespace kestrix {

// Late set-up and ruffing leads. Comes later; decides nothing.
void SetUpOrRuffLeadRules(bool&) {}

} // namespace kestrix
