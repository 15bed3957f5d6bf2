#include "play/defence_leads/concluding_lead_frame.h"

namespace kestrix {

// Stand-in until the dummy-trump leads and the closing exits are built: decides nothing.
void ConcludeClosingRules(const ConcludeFacts&, bool&) {}

} // namespace kestrix
