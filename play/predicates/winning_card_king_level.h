// The card now winning is as good as a king.
#pragma once

namespace kestrix {

// True when WinningCard.Rank, raised by one when the next rank of CurSuit
// has been played or is held by CurSeat or its partner, is the king.
bool WinningCardKingLevel();

} // namespace kestrix
