#include "play/notrump/nt_lead_frame.h"

namespace kestrix {

// Comes with the later defenders' notrump leads; decides nothing until then.
void NTDefenceLaterRules(bool&, TNTLeadFrame&) {}

} // namespace kestrix
