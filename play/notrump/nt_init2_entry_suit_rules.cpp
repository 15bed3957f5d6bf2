#include "play/notrump/nt_init2_frame.h"

namespace kestrix {

// Empty until the entry-suit rules of this cascade are built: decides nothing.
void NTInit2EntrySuitRules(bool&, TNTInit2Frame&) {}

} // namespace kestrix
