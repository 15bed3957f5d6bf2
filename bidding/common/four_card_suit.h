// The four-card suit a responder or advancer shows up the line over a
// reference bid (the side's first bid, or the opponents' first bid).
#pragma once

#include "core/state.h"

namespace kestrix {

// With useOppBid the reference is the opponents' first bid and their second
// bid's strain may not be chosen. done := true with the suit's letter when
// one qualifies; ' ' with done false otherwise.
WideChar FourCardSuitToBid(bool useOppBid, bool& done);

} // namespace kestrix
