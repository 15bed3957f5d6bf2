#include "play/notrump/entries.h"

namespace kestrix {

// Stand-in until the plan-suit decision is built: decides nothing.
bool NTPlanSuitRules(bool&) { return false; }

} // namespace kestrix
