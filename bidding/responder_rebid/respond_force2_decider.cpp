#include "bidding/responder_rebid/entries.h"

namespace kestrix {

// The partnership's fourth call after a forcing response: its entry, first stage, rule groups and hand-off. To be built: it decides nothing yet, and the
// seat's turn is left to the caller.
void RespondForce2Decider(bool) {}

} // namespace kestrix
