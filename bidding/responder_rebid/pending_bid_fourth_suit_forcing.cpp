#include "bidding/responder_rebid/pending_calls.h"

namespace kestrix {

// Comes with the family's shared call makers: it builds nothing yet.
void BidFourthSuitForcing(WideChar&) {}

} // namespace kestrix
