#pragma once

#include "core/state.h"

namespace kestrix {

// With the trick's winning card in the suit led: CurSeat's card one rank
// above the dummy's top card of CurSuit, followed down through the touching
// cards in the next slots (up to slot 5); CurCardIdx := the lowest of that
// run. False when CurSeat holds no such card.
bool PickSequenceCardOverDummy();

} // namespace kestrix
