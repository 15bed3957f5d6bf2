#include "play/defence_leads/defender_lead_frame.h"

namespace kestrix {

// Stand-in until the cascade's last rules of the defender's lead are built: it decides nothing.
void DefenderLeadCascadeClose(DefenderLeadFacts&, bool&) {}

} // namespace kestrix
