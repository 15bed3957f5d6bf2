#include "play/notrump/nt_lead_frame.h"

namespace kestrix {

// Comes with the defenders' later notrump leads (the side's long suit); decides nothing until then.
void NTDefenceLongSuitRules(bool&, TNTLeadFrame&) {}

} // namespace kestrix
