#include "play/notrump/nt_lead_frame.h"

namespace kestrix {

// Comes with the declarer's notrump lead rules; decides nothing until then.
void NTLeadRules(bool&) {}

} // namespace kestrix
