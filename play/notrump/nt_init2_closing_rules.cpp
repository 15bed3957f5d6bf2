#include "play/notrump/nt_init2_frame.h"

namespace kestrix {

// Empty until the first closing rules of this cascade are built: decides nothing.
void NTInit2ClosingRules(bool&, TNTInit2Frame&) {}

} // namespace kestrix
