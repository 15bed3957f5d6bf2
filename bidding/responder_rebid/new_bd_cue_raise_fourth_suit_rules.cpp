#include "bidding/responder_rebid/new_bd_frame.h"

namespace kestrix::responder_rebid {

// Stage 1's first rules; still to come: they decide nothing yet.
void NewBdCueRaiseFourthSuitRules(NewBdFrame&) {}

} // namespace kestrix::responder_rebid
