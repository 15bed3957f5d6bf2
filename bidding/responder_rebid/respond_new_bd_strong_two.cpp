#include "bidding/responder_rebid/entries.h"

namespace kestrix {

// The first stage: splinters, strong twos, reverses and a 3NT answer. To be built: it decides nothing yet, and the
// seat's turn is left to the caller.
void RespondNewBdStrongTwo(bool&, bool&, WideChar&) {}

} // namespace kestrix
