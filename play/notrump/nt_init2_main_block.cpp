#include "play/notrump/nt_init2_frame.h"

namespace kestrix {

// Empty until the main block of this cascade is built: decides nothing.
void NTInit2MainBlock(bool&, TNTInit2Frame&) {}

} // namespace kestrix
