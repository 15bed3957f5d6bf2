#include "bidding/late_rounds/entries.h"

namespace kestrix {

// Stand-in until the Drury rules are built: nothing is decided.
void DruryContinuation(bool&, bool&, WideChar&) {}

} // namespace kestrix
