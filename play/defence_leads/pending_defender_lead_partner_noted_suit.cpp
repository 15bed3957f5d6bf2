#include "play/defence_leads/defender_lead_frame.h"

namespace kestrix {

// Stand-in until the partner's-suit block of the defender's lead are built: it decides nothing.
void DefenderLeadPartnerNotedSuit(DefenderLeadFacts&, bool&) {}

} // namespace kestrix
