#include "play/notrump/entries.h"

namespace kestrix {

// Stand-in until the first declaring-side notrump cascade is built: decides nothing.
void NTInit2Rules(bool&) {}

} // namespace kestrix
