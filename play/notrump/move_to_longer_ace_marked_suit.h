// Moving the chosen ace-marked suit to a longer one of the side.
#pragma once

namespace kestrix {

// The first suit marked in AceSuitMarks (spades, hearts, diamonds, clubs)
// other than ChosenSuit that CurSeat holds, neither hand's top card there
// the ace, decides: true and ChosenSuit := it when the side holds more of
// it now than of ChosenSuit; later marked suits are not looked at.
bool MoveToLongerAceMarkedSuit();

} // namespace kestrix
