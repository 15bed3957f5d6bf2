// The suits in which the dummy is down to a single card.
#pragma once

namespace kestrix {

// The first suit in which CurSeat holds cards and the dummy exactly one:
// CurSuit := it (left there) and true; CurSuit unchanged and false when none.
bool FindSuitDummySingleton();

// When FindSuitDummySingleton finds a suit: ChosenSuit := the first other
// suit in which the dummy holds exactly one card, and true. CurSuit is
// restored either way.
bool FindSecondDummySingleton();

} // namespace kestrix
