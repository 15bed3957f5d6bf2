// An untouched seven-card fit with CurSeat's queen third.
#pragma once

namespace kestrix {

// The first suit other than trumps, seven or more cards together and no
// card of it played, where CurSeat holds exactly three cards with the queen
// third: ChosenSuit. CurSuit is not moved.
bool FindQueenThirdSevenFitSuit();

} // namespace kestrix
