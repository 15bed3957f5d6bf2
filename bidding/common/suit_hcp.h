// High-card points of the examined hand in one suit.
#pragma once

#include "core/state.h"

namespace kestrix {

// The high-card points of BidHand in `suit` (1..4: spades, hearts, clubs,
// diamonds): ace 4, king 3, queen 2, jack 1, each honour looked for only in
// the slots where it can stand; 0 to 10, and 0 for any other number. The
// examined suit CurSuit is left as it was.
i32 SuitHCP(i32 suit);

} // namespace kestrix
