#include "play/notrump/nt_lead_frame.h"

namespace kestrix {

// Comes with the defenders' later notrump leads (continuing or leaving the opening suit); decides nothing until then.
void NTDefenceOpeningSuitRules(bool&, TNTLeadFrame&) {}

} // namespace kestrix
