// The first suit the leader holds where the dummy has one card left.
#pragma once

namespace kestrix {

// CurSuit := the first suit in which CurSeat holds cards and the dummy
// exactly one (left there), true; else CurSuit unchanged, false.
bool MoveToDummySingletonSuit();

} // namespace kestrix
