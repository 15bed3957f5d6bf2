// Tests of the opponents' preempt against the side's fit and of the suit
// where partner's card touches CurSeat's second card.
#pragma once

#include "core/state.h"

namespace kestrix {

// The opponents opened at the three level or higher, the side bid over it,
// the suit of the opening lead is a six-card fit and no opponent is shown
// out of trumps. CurSuit restored.
bool OppPreemptLeadSuitSixFit();
// The suit FindSecondTouchSuit finds is the trump suit. CurSuit restored.
bool TrumpIsSecondTouchSuit();

} // namespace kestrix
