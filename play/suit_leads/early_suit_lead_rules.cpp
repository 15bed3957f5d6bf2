#include "play/suit_leads/entries.h"

namespace kestrix {

// The early suit-contract lead cascade comes later; until then it decides nothing.
void EarlySuitLeadRules(bool&, bool&, bool&, bool&) {}

} // namespace kestrix
