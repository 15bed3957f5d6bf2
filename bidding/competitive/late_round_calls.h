// Small later-round calls of the competitive rules. GrandSlamForceReply is
// declared with the other competitive deciders (later_deciders.h).
#pragma once

#include "core/state.h"

namespace kestrix {

// The hand holds n of the ace, king and queen of the agreed suit.
bool HoldsTopTrumps(i32 n);
// The call after the side doubled their 1NT and they bid again; no call
// when they have not.
void AdvanceAfterDoubledNT();

} // namespace kestrix
