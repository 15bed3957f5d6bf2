#include "play/notrump/entries.h"

namespace kestrix {

// Stand-in until the extra notrump lead rules are built: decides nothing.
void OffNTExtraRules(bool&, bool&, bool&) {}

} // namespace kestrix
