// A queen second in a suit whose ace the opponents still hold.
#pragma once

namespace kestrix {

// The first suit where CurSeat holds cards topped below the ace, neither
// partner's top card nor the highest card played is the ace, and CurSeat's
// or partner's second card is the queen: ChosenSuit.
bool FindQueenSecondAceOutSuit();

} // namespace kestrix
