// The rule cascades of a computer seat that follows to a trick another seat
// led. Each takes the decided flag of its caller: on return with it set,
// the card is in the cursors (CurSeat, CurSuit, CurCardIdx) and WinningCard
// is up to date for it.
#pragma once

#include "core/state.h"

namespace kestrix {

// A seat that holds the suit led follows by the following-suit rules: a
// singleton, a cheap win, a cover, a duck, an unblock or its top card. Not
// decided when the seat is void in the suit led, or when a trump wins a
// trick in another suit and no earlier rule chose.
void FollowCardRules(bool& Done);

// A seat void in the suit led that ruffs names its trump: the top trump,
// the second or third, the cheapest over a trump already played, or the
// lowest. Always decides when the seat holds a trump; on return CurSuit is
// the trump suit and ChosenSuit the suit led.
void ChooseRuffRules(bool& Done);

// The ruff-or-discard rules' ruffing section and closing steps, tried when
// the first rules leave the card open.
void RuffingSectionRules(bool& Done);
void TrumpTryClosingRules(bool& Done);
// The lowest-trump ruff after the ruffing section, with its adjustments.
void LowestTrumpRuffRules(bool& Done);

// The lowest card of the suit led into the cursors (ChosenCardIdx too),
// the trick's winner brought up to date for it; ChosenCardIdx := 0 when
// the seat holds none.
void TakeLowestInLedSuit();

} // namespace kestrix
