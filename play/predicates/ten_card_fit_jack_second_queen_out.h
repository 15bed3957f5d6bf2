// A ten-card fit in ChosenSuit with the queen out and CurSeat's jack
// second.
#pragma once

namespace kestrix {

// In ChosenSuit: the side holds ten cards, the opponents hold the queen,
// CurSeat's second card is the jack under the king or higher, partner's
// top card is the king or higher, and partner is longer. CurSuit
// restored.
bool TenCardFitJackSecondQueenOut();

} // namespace kestrix
