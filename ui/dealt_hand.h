// The hands at the start of a deal: North's face down in the top row and
// South's face up in the bottom row, drawn on the back buffer.
#pragma once

#include "core/state.h"

namespace kestrix {

// Draws the 13 cards of EvalSeat: face is 0 (down) or 1 (up) and is stored
// in each card's DrawnF; another value draws each card as its DrawnF says.
void DrawDealtHand(int faceUp);
// Draws DealtHands[EvalSeat][DealCardIdx] in its slot.
void DrawDealtCard();
// Draws that card's back over its outline.
void DrawDealtCardBack();
// Empties the rank and suit of every card of BidHand.
void ClearBidHand();

} // namespace kestrix
