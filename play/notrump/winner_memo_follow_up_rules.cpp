#include "play/notrump/further_nt_lead_frame.h"

namespace kestrix {

// Empty until the winner memo's follow-up rules of this cascade are built with the next rule group: decides nothing.
void WinnerMemoFollowUpRules(bool&, const TFurtherNTLeadFrame&) {}

} // namespace kestrix
