#include "play/defence_leads/entries.h"

namespace kestrix {

// Stand-ins until the opening leader's continuation and the longest-suit
// lead are built: each decides nothing.
void OpeningLeaderContinuationRules(bool&) {}
void LongestSuitLeadRules(bool&) {}

} // namespace kestrix
