#include "play/defence_leads/concluding_lead_frame.h"

namespace kestrix {

// Stand-in until the switches to the dummy's short suits and partner's lead are built: decides nothing.
void ConcludeDummyShortRules(const ConcludeFacts&, bool&) {}

} // namespace kestrix
