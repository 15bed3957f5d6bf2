#include "play/defence_leads/defender_lead_frame.h"

namespace kestrix {

// Stand-in until the group after the opening suit's ace and king of the defender's lead are built: it decides nothing.
void DefenderLeadAfterAceKingWon(DefenderLeadFacts&, bool&) {}

} // namespace kestrix
