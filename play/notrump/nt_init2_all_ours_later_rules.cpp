#include "play/notrump/nt_init2_frame.h"

namespace kestrix {

// Empty until the all-ours block's later rules of this cascade are built: decides nothing.
void NTInit2AllOursLaterRules(bool&, TNTInit2Frame&) {}

} // namespace kestrix
