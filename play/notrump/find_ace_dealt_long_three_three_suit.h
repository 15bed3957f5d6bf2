// The first suit where CurSeat was dealt four or more cards headed by the
// ace with the ten or higher second, partner's top card is the ten or
// higher, the king and queen are both out and partner holds as many cards
// as CurSeat; ChosenSuit := it and it becomes the declaring side's marked
// plan suit. CurSuit comes back as it was.
#pragma once

namespace kestrix {

bool FindAceDealtLongThreeThreeSuit();

} // namespace kestrix
