#include "bidding/responder_rebid/entries.h"

namespace kestrix {

// The slam decider after a major raise. To be built: it decides nothing yet, and the
// seat's turn is left to the caller.
void MajorRaiseSlamDecider(bool&, bool&, WideChar&) {}

} // namespace kestrix
