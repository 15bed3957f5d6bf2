// Tests of the side's holdings that the following rules ask: whether a low
// card lies below the side's top run, the seat's own marked long suit, and
// the crossruff with the top trumps.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat's lowest card in CurSuit lies below the unbroken run that its own,
// its partner's and the played cards form down from the ace.
bool LowCardOutsideSideRun();
// The suit marked long for CurSeat's side with CurSeat as the long hand;
// with several, the one CurSeat holds the master in or tops its partner in.
i32 OwnLongMarkedSuit();
// The side's ace-king-queen of trumps with each hand able to crossruff:
// partner and CurSeat each hold trumps and one side suit, the two differ,
// neither longer than the side's trumps. Tried partner first and stopped at
// the first failure; ChosenSuit is left at the last side suit found, CurSuit
// comes back.
bool CrossruffWithAKQTrumps();

} // namespace kestrix
