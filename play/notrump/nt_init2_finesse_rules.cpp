#include "play/notrump/nt_init2_frame.h"

namespace kestrix {

// Empty until the honour-suit branch's finesse rules of this cascade are built: decides nothing.
void NTInit2FinesseRules(bool&, TNTInit2Frame&) {}

} // namespace kestrix
