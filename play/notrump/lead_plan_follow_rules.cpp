#include "play/notrump/further_nt_lead_frame.h"

namespace kestrix {

// Empty until the lead-plan rules of this cascade are built with the next rule group: decides nothing.
void LeadPlanFollowRules(bool&, const TFurtherNTLeadFrame&) {}

} // namespace kestrix
