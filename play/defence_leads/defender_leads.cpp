#include "play/defence_leads/defence_leads.h"
#include "play/defence_leads/entries.h"

namespace kestrix {

// The defenders' lead rules come later; until then they decide nothing.
void DefenderLeadRules(bool&) {}

} // namespace kestrix
