#include "play/notrump/nt_init2_frame.h"

namespace kestrix {

// Empty until the plan-continuation block of this cascade is built: decides nothing.
void NTInit2PlanContinuation(bool&, TNTInit2Frame&) {}

} // namespace kestrix
