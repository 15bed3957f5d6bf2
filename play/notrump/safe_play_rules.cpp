#include "play/notrump/entries.h"

namespace kestrix {

// The declaring side's safety plays at a slam (or five of a major). Comes later; decides nothing.
void SafePlayRules(bool&) {}

} // namespace kestrix
