#include "bidding/responder_rebid/entries.h"

namespace kestrix {

// The fourth call of a passed hand. To be built: it decides nothing yet, and the
// seat's turn is left to the caller.
void PassedHandRebidDecider(bool&, bool&, bool&, WideChar&) {}

} // namespace kestrix
