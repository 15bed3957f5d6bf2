#include "play/defence_leads/concluding_lead_frame.h"

namespace kestrix {

// Stand-in until the opening-lead continuations and the continuation loop are built: decides nothing.
void ConcludeOpeningLeadRules(const ConcludeFacts&, bool&) {}

} // namespace kestrix
