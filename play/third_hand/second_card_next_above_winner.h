// CurSeat's cheap winner over the card now winning.
#pragma once

namespace kestrix {

// True when CurSeat's second card of CurSuit is one rank above the winning
// card, or its third card is with the second touching it, or its fourth
// card is with the second two ranks above it.
bool SecondCardNextAboveWinner();

} // namespace kestrix
