// A trump position read after the ace and ten of trumps have fallen.
#pragma once

#include "core/state.h"

namespace kestrix {

// The side holds eight trumps or more; partner's top trump is below the ten;
// CurSeat's third trump is the nine (or partner's top trump is the nine and
// CurSeat's third the seven or better); the highest trump played is the
// ace, the second-highest the ten and the third-highest the eight or lower;
// an opponent holds the king while the queen and jack are accounted for;
// and the ten was the second or the fourth card of the last trick.
bool TrumpTenDroppedKingOut();

} // namespace kestrix
