#include "play/defence_leads/defender_lead_frame.h"

namespace kestrix {

// Stand-in until the bid-suit and long-suit rules of the defender's lead are built: it decides nothing.
void DefenderLeadBidSuitAndSignals(DefenderLeadFacts&, bool&) {}

} // namespace kestrix
