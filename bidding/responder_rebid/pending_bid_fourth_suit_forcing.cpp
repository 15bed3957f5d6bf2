#include "bidding/responder_rebid/new_bd_frame.h"

namespace kestrix {

// The vocabulary's fourth-suit call maker; still to come: it builds nothing yet.
void BidFourthSuitForcing(WideChar&) {}

} // namespace kestrix
