#include "play/defence_leads/defender_lead_frame.h"

namespace kestrix {

// Stand-in until the ruff and trump-lead rules of the defender's lead are built: it decides nothing.
void DefenderLeadRuffAndTrumpRules(DefenderLeadFacts&, bool&) {}

} // namespace kestrix
