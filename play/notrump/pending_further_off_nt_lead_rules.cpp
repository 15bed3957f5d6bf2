#include "play/notrump/entries.h"

namespace kestrix {

// Stand-in until the second declaring-side notrump cascade is built: decides nothing.
void FurtherOffNTLeadRules(bool&, bool&, bool&) {}

} // namespace kestrix
