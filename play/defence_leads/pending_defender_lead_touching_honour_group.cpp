#include "play/defence_leads/defender_lead_frame.h"

namespace kestrix {

// Stand-in until the touching-honour group of the defender's lead are built: it decides nothing.
void DefenderLeadTouchingHonourGroup(DefenderLeadFacts&, bool&) {}

} // namespace kestrix
