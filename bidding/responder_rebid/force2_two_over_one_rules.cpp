#include "bidding/responder_rebid/respond_force2_frame.h"

namespace kestrix::force2 {

void Force2AceAsksAfterNotrump(Force2Frame&) {}
void Force2SplintersAndOvercallAceAsk(Force2Frame&) {}
void Force2TwoOverOneContinuations(Force2Frame&) {}
void Force2StrongHands(Force2Frame&) {}

} // namespace kestrix::force2
