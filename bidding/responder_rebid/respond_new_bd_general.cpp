#include "bidding/responder_rebid/entries.h"

namespace kestrix {

// The general rebid after opener's new suit. To be built: it decides nothing yet, and the
// seat's turn is left to the caller.
void RespondNewBdGeneral(bool&, WideChar&) {}

} // namespace kestrix
