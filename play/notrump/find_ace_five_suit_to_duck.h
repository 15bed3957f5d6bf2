// A long ace-headed suit of the side with no second honour to go with it:
// the suit is ducked once to keep the ace as an entry.
#pragma once

namespace kestrix {

// The first suit other than ChosenSuit in which CurSeat or partner holds
// the ace with five or more cards, both hands' second cards are below the
// ten and the combined count is eight or more: ChosenSuit := it. CurSuit
// is not moved.
bool FindAceFiveSuitToDuck();

} // namespace kestrix
