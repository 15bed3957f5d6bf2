#include "play/defence_leads/defender_lead_frame.h"

namespace kestrix {

// Stand-in until the second half of the cascade of the defender's lead is built: it decides nothing.
void DefenderLeadLaterCascade(DefenderLeadFacts&, bool&) {}

} // namespace kestrix
