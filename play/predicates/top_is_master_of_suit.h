// CurSeat's top card of a suit is the master by the cards played alone.
#pragma once

#include "core/state.h"

namespace kestrix {

// True when CurSeat holds a card of `suit` and its top card is the ace, or
// the rank just below the unbroken run of played cards from the ace down.
bool TopIsMasterOfSuit(i32 suit);

} // namespace kestrix
