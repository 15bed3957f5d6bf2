// A partnership's call in round 6 built on a long suit, quick tricks and
// voids; the round-6 decider calls it for the seat to bid. It bids through
// MakeBid and sets Decided, or sets PassChosenF for a pass, or leaves
// Decided clear.
#pragma once

#include "core/state.h"

namespace kestrix {

void Round6LongSuitBid(bool& Decided);

} // namespace kestrix
