#include "play/defence_leads/defender_lead_frame.h"

namespace kestrix {

// Stand-in until the second group of the defender's lead is built: it decides nothing.
void DefenderLeadSecondGroup(DefenderLeadFacts&, bool&) {}

} // namespace kestrix
