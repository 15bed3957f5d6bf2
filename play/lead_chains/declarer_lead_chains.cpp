#include "play/lead_chains/entries.h"

namespace kestrix {

// The declaring side's lead chains of suit contracts come later; until then
// each decides nothing.
void LeadRulesLast(bool&) {}
void DeclarerLeadCascade(bool&, TLeadFacts&, LeadCascadeStart) {}

} // namespace kestrix
