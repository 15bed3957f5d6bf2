// The first suit in which the side holds the ace, king and queen.
#pragma once

namespace kestrix {

// The first suit 1..4 in which CurSeat's and partner's top three cards
// hold the ace, the king and the queen between them: ChosenSuit := it,
// true. CurSuit is not moved.
bool FindSideAKQSuit();

} // namespace kestrix
