
#include "play/suit_leads/entries.h"

namespace kestrix {

// The suit-contract lead cascades come later; until then they decide nothing.
void EarlySuitLeadRules(bool&, bool&, bool&, bool&) {}
// The later-trick lead cascade comes with the other suit-contract leads.
void LaterLeadRules(bool&) {}
// The declaring side's trump-lead rules come with the other suit-contract leads.
void TrumpLeadRules(bool&) {}

} // namespace kestrix
