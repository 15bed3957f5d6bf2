#include "play/notrump/entries.h"

namespace kestrix {

// Stand-in until the further notrump card rules are built: decides nothing.
void FurtherOffNTCdRules(bool&) {}

} // namespace kestrix
