#include "bidding/responder_rebid/entries.h"

namespace kestrix {

// The new-suit rebid's frame. To be built: it decides nothing yet, and the
// seat's turn is left to the caller.
void RespondNewSuitDecider(bool&, WideChar&) {}

} // namespace kestrix
