#include "bidding/responder_rebid/entries.h"

namespace kestrix {

// The rebid after a forcing 1NT response. To be built: it decides nothing yet, and the
// seat's turn is left to the caller.
void Forcing1NTRebidDecider(bool&, bool&, WideChar&) {}

} // namespace kestrix
