#include "play/defence_leads/defender_lead_frame.h"

namespace kestrix {

// Stand-in until the early-trick rules of the defender's lead are built: it decides nothing.
void DefenderLeadEarlyTrickRules(DefenderLeadFacts&, bool&) {}

} // namespace kestrix
