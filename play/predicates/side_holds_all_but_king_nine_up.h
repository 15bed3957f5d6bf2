// The side holds the ace and the queen down to the nine of CurSuit.
#pragma once

namespace kestrix {

// Counts the ace, queen, jack, ten and nine of CurSuit (the king is not
// counted) among the top five cards of CurSeat and of its partner; true
// when all five are there, or four when the first card of the trick (on
// lead: the highest card played in CurSuit) is the nine or higher.
bool SideHoldsAllButKingNineUp();

} // namespace kestrix
