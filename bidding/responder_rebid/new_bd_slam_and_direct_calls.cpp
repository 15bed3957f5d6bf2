#include "bidding/responder_rebid/new_bd_frame.h"

namespace kestrix::responder_rebid {

// Stage 2's slam moves and direct calls; still to come: it decides nothing yet.
void NewBdSlamAndDirectCalls(NewBdFrame&) {}

// Stage 3A's rules; still to come: they decide nothing yet.
void NewBdStageThreeARules(NewBdFrame&) {}

} // namespace kestrix::responder_rebid
