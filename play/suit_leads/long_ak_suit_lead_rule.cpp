
#include "play/suit_leads/entries.h"

namespace kestrix {

// Built with the suit-contract lead rules; until then it chooses nothing.
bool LongAKSuitLeadRule(bool&) { return false; }

} // namespace kestrix
