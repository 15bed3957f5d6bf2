// One card of CurSuit left with the opponents by the counters: the cards
// played, the dummy's counted length and the held length of the seat that
// is not the dummy (declarer, counted afresh when the dummy is to play)
// make twelve. Seats and held counters come back as they were.
#pragma once

namespace kestrix {

bool OppsOneCardLeftCounted();

} // namespace kestrix
