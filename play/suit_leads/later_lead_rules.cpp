#include "play/suit_leads/entries.h"

namespace kestrix {

// The later-trick lead cascade comes with the other suit-contract leads.
void LaterLeadRules(bool&) {}

} // namespace kestrix
