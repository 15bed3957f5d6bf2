// Small suit pickers of the notrump auctions.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit (S, H, C, D) named neither by the side's first nor its
// third bid that is not the hand's first void or first singleton; 'b'.
WideChar UnbidSuitNotShort();

} // namespace kestrix
