// ChosenSuit := the major other than the last trick's suit (hearts after
// spades, spades otherwise); true when CurSeat's top card there is the
// king or ace and dummy's top card there is the queen.
#pragma once

#include "core/state.h"

namespace kestrix {

bool OtherMajorOverDummyQueen();

} // namespace kestrix
