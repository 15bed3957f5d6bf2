// CurSeat's two suits, one the long fit, the other its master.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// For CurSeat's two suits `a` and `b`, one of them LongFitSuit and CurSeat
// holding the master of the other: the long-fit suit must be CurSeat's
// dealt longest suit of six or more cards, partner holding at most one card
// of it and the two top cards not touching. True with ChosenSuit := the
// long-fit suit.
bool TwoSuitsLongFitLeadTest(i32 a, i32 b);

} // namespace kestrix
