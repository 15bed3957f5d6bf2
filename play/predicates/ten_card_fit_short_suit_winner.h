// A ten-card fit in ChosenSuit with the queen out, beside a short suit
// with one winner.
#pragma once

namespace kestrix {

// In ChosenSuit: the side holds ten cards, the opponents hold the queen,
// CurSeat's top card is the king or higher and its second the eight or
// higher, the dealt hand holds six or more, partner's fourth card is the
// eight or higher, and FindShortSuitOneWinner finds a suit (ChosenSuit
// becomes that suit). CurSuit restored.
bool TenCardFitShortSuitWinner();

} // namespace kestrix
