#include "play/defence_leads/entries.h"

namespace kestrix {

// Stand-ins until the leads by partner's bid suit and signals, the opening
// leader's continuation and the longest-suit lead are built: each decides nothing.
void PartnerSignalLeadRules(i32&, bool&) {}

} // namespace kestrix
