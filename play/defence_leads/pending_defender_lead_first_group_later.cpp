#include "play/defence_leads/defender_lead_frame.h"

namespace kestrix {

// Stand-in until the first group's later rules of the defender's lead is built: it decides nothing.
void DefenderLeadFirstGroupLater(DefenderLeadFacts&, bool&) {}

} // namespace kestrix
