#include "play/defence_leads/defender_lead_frame.h"

namespace kestrix {

// Stand-in until the third group of the defender's lead is built: it decides nothing.
void DefenderLeadThirdGroup(DefenderLeadFacts&, bool&) {}

} // namespace kestrix
