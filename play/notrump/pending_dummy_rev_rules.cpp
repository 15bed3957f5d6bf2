#include "play/notrump/entries.h"

namespace kestrix {

// Stand-in until the dummy reversal lead rules are built: decides nothing.
void DummyRevRules(bool&) {}

} // namespace kestrix
