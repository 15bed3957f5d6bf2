#include "play/suit_leads/entries.h"

namespace kestrix {

// The declaring side's trump-lead rules come with the other suit-contract leads.
void TrumpLeadRules(bool&) {}

} // namespace kestrix
