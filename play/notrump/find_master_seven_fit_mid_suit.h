// A seven-card fit headed by CurSeat's master whose middle cards still
// matter: partner can win the third round.
#pragma once

namespace kestrix {

// The first suit where CurSeat holds the master, the combined count is
// seven, CurSeat's second card and partner's top card are the eight or
// the nine, the second-highest card played is the jack or higher and the
// third-highest below the jack: ChosenSuit := it. CurSuit restored.
bool FindMasterSevenFitMidSuit();

} // namespace kestrix
