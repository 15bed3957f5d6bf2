// A seven-card side suit with two top winners and low cards behind them.
#pragma once

namespace kestrix {

// The first untouched side suit where CurSeat holds three or more with its
// third card below the ten, partner three or more headed below the ten, the
// side seven together, and CurSeat holds the master and two top winners:
// ChosenSuit := it. CurSuit restored.
bool FindSevenCardSuitWithWinners();

} // namespace kestrix
