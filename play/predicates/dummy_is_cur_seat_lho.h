// Where the dummy sits from the seat to play.
#pragma once

namespace kestrix {

// The dummy is CurSeat's left-hand opponent.
bool DummyIsCurSeatLho();

} // namespace kestrix
