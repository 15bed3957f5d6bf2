// The first long suit the seat on lead holds headed by the ace and king.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit where CurSeat holds A-K on top with five cards or more and
// its third card below the queen, partner's second card below the jack,
// and the side holding at least `minLen` cards together: ChosenSuit := it,
// true. CurSuit unchanged.
bool FindAKLongSuitMinLen(i32 minLen);

} // namespace kestrix
