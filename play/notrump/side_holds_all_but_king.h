// Whether the two hands of CurSeat's side hold the ace, queen, jack, ten
// and nine of CurSuit among their top five cards.
#pragma once

namespace kestrix {

// All five of them (the king not counted), or four when the first card of
// the trick in progress is the nine or higher (with CurSeat on lead: when
// the highest card played in the suit is). Writes nothing.
bool SideHoldsAllButKingNineUp();

} // namespace kestrix
