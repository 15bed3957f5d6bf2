#include "play/notrump/nt_init2_frame.h"

namespace kestrix {

// Empty until the all-ours block's first rules of this cascade are built: decides nothing.
void NTInit2AllOursFirstRules(bool&, TNTInit2Frame&) {}

} // namespace kestrix
