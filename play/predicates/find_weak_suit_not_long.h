// A weak suit of the side that is not marked long.
#pragma once

namespace kestrix {

// The first suit not marked long for the side where CurSeat's second card
// is below the king and partner's top card is below the jack with six or
// more cards together, or below the queen with eight or more: ChosenSuit.
bool FindWeakSuitNotLong();

} // namespace kestrix
