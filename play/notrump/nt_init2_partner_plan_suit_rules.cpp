#include "play/notrump/nt_init2_frame.h"

namespace kestrix {

// Empty until the closing rules for a plan suit only partner holds of this cascade are built: decides nothing.
void NTInit2PartnerPlanSuitRules(bool&, TNTInit2Frame&) {}

} // namespace kestrix
