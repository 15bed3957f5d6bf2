#include "play/defence_leads/concluding_lead_frame.h"

namespace kestrix {

// Stand-in until the strong hand's switches and the dummy-ruffs rules are built: decides nothing.
void ConcludeStrongHandRules(const ConcludeFacts&, bool&) {}

} // namespace kestrix
