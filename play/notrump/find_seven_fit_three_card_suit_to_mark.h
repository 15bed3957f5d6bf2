// A seven-card fit the declaring side marks as its long suit to set up.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit with seven cards between the two hands, not yet marked
// long, where CurSeat was dealt exactly three cards with the third below
// the jack and the side was dealt two or more of the ace and king. The suit
// found is marked long for the side; Suit := it, 0 when none. CurSuit is
// restored.
bool FindSevenFitThreeCardSuitToMark(i32& Suit);

} // namespace kestrix
