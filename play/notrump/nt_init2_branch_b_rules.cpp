#include "play/notrump/nt_init2_frame.h"

namespace kestrix {

// Empty until the main block's other branch of this cascade is built: decides nothing.
void NTInit2BranchBRules(bool&, TNTInit2Frame&) {}

} // namespace kestrix
