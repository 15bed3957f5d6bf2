#include "bidding/responder_rebid/entries.h"

namespace kestrix {

// The strong rebid below the three level after a one-level response. To be built: it decides nothing yet, and the
// seat's turn is left to the caller.
void RespondNewBdStrongHand(bool&, WideChar&) {}

} // namespace kestrix
