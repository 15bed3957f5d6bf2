#include "play/notrump/nt_lead_frame.h"

namespace kestrix {

// Comes with the defenders' later notrump leads (aces, dummy's weaknesses and the closing rules); decides nothing until then.
void NTDefenceClosingRules(bool&, TNTLeadFrame&) {}

} // namespace kestrix
