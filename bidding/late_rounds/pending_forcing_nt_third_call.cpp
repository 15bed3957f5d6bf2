#include "bidding/late_rounds/entries.h"

namespace kestrix {

// Stand-in until opener's third call after a forcing 1NT is built: decides
// nothing.
void ForcingNTThirdCall(bool&, bool&, WideChar&) {}

} // namespace kestrix
