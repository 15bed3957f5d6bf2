// The first suit other than trumps, with seven or more cards between the
// hands at the start of play and no card played, in which CurSeat holds
// exactly three cards with the queen third; ChosenSuit := it.
#pragma once

namespace kestrix {

bool FindQueenThirdSevenFitSuit();

} // namespace kestrix
