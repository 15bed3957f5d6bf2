#include "play/notrump/nt_lead_frame.h"

namespace kestrix {

// Comes with the defenders' later notrump leads (the defence plan and partner's opening suit); decides nothing until then.
void NTDefencePlanRules(bool&, TNTLeadFrame&) {}

} // namespace kestrix
