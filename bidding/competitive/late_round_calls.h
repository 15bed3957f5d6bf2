// Small later-round calls of the competitive rules. GrandSlamForceReply is
// declared with the other competitive deciders (later_deciders.h).
#pragma once

#include "core/state.h"

namespace kestrix {

// The hand holds n of the ace, king and queen of the agreed suit.
bool HoldsTopTrumps(i32 n);

} // namespace kestrix
