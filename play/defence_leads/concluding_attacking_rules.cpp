#include "play/defence_leads/concluding_lead_frame.h"

namespace kestrix {

// Stand-in until the attacking leads and the lead through the dummy are built: decides nothing.
void ConcludeAttackingRules(const ConcludeFacts&, bool&) {}

} // namespace kestrix
