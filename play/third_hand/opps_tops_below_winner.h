// The card now winning is above everything the opponents hold in CurSuit.
#pragma once

namespace kestrix {

// True when each opponent's top card of CurSuit ranks below
// WinningCard.Rank (a void counts as below).
bool OppsTopsBelowWinner();

} // namespace kestrix
