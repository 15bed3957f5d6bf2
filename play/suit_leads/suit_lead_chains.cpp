#include "play/suit_leads/suit_leads.h"

namespace kestrix {

// The suit-contract lead cascades come later; until then they decide nothing.
void EarlySuitLeadRules(bool&, bool&, bool&, bool&) {}

} // namespace kestrix
