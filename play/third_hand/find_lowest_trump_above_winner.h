// CurSeat's cheapest trump above the card now winning.
#pragma once

namespace kestrix {

// CurCardIdx := the slot of CurSeat's lowest trump ranked above
// WinningCard.Rank, and true; false with CurCardIdx unchanged when none.
bool FindLowestTrumpAboveWinner();

} // namespace kestrix
