// A short side suit headed by exactly A-K-Q in one hand.
#pragma once

namespace kestrix {

// True with ChosenSuit := the first suit, not trumps and not the short
// weak suit, in which CurSeat or its partner holds exactly the ace, king
// and queen and the side's combined count is below six. CurSuit restored.
bool FindShortAKQTripletonSuit();

} // namespace kestrix
