#include "play/notrump/further_nt_lead_frame.h"

namespace kestrix {

// Empty until the planned-suit and closing rules of this cascade are built with the next rule group: decides nothing.
void PlannedSuitClosingRules(bool&, const TFurtherNTLeadFrame&) {}

} // namespace kestrix
