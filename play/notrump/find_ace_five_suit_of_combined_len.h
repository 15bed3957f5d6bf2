// A five-card suit headed by the ace alone, with a given length between
// the hands.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first untouched suit where CurSeat holds five or more headed by the
// ace with the second card the ten or lower, partner's top card below the
// jack, and the side `len` cards together: ChosenSuit := it. CurSuit
// restored.
bool FindAceFiveSuitOfCombinedLen(i32 len);

} // namespace kestrix
