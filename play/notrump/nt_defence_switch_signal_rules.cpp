#include "play/notrump/nt_lead_frame.h"

namespace kestrix {

// Comes with the defenders' later notrump leads (switches, signals and the early tricks); decides nothing until then.
void NTDefenceSwitchSignalRules(bool&, TNTLeadFrame&) {}

} // namespace kestrix
