#include "bidding/responder_rebid/entries.h"

namespace kestrix {

// The fourth call after partner's pass. To be built: it decides nothing yet, and the
// seat's turn is left to the caller.
void PartnerPassedDecider(bool&) {}

} // namespace kestrix
