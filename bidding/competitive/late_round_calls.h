// Small later-round calls of the competitive rules. GrandSlamForceReply is
// declared with the other competitive deciders (later_deciders.h).
#pragma once

#include "core/state.h"

namespace kestrix {

// The hand holds n of the ace, king and queen of the agreed suit.
bool HoldsTopTrumps(i32 n);
// The last step of opener's later rule sets: a penalty double, the next cue
// bid, 7NT or 4S in a few notrump sequences, else a pass. Makes one call.
void LateRoundFallbackCall();
// The call after the side doubled their 1NT and they bid again; no call
// when they have not.
void AdvanceAfterDoubledNT();

} // namespace kestrix
