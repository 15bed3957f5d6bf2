#include "play/notrump/entries.h"

namespace kestrix {

// The rules of this cascade are given nowhere yet: it decides nothing, and
// its callers go on with their own rules (or end their block) as they would
// after any cascade that did not decide.
void LongSuitMissingAceRules(bool&) {}

} // namespace kestrix
