#include "play/notrump/nt_init2_frame.h"

namespace kestrix {

// Empty until the second group of closing rules of this cascade are built: decides nothing.
void NTInit2ClosingSecondRules(bool&, TNTInit2Frame&) {}

} // namespace kestrix
