#include "bidding/responder_rebid/forcing_1nt_frame.h"

namespace kestrix::responder_rebid {

// The rebid below the opening's strain with ten points or more. To be built:
// it decides nothing yet, and the turn is left to the caller.
void Forcing1NTValueRules(Forcing1NTFrame&) {}

} // namespace kestrix::responder_rebid
