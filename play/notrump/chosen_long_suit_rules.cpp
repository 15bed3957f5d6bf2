#include "play/notrump/entries.h"

namespace kestrix {

// No rules of its own yet: decides nothing.
void ChosenLongSuitRules(bool&) {}

} // namespace kestrix
