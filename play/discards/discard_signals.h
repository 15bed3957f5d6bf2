// The discard and signal rules of the low-card chain: what a seat void in
// CurSuit throws (a long suit, the masters of the dummy's void suit, the
// dummy's long suit, a defender's signal by the side's signal switch).
#pragma once

#include "core/state.h"

namespace kestrix {

// Answers in CurSuit and CurCardIdx. `picked` := true when that card is the
// discard; `final` := true when the choice is settled for the caller. A call
// that decides nothing leaves both as they were.
void DiscardSignalRules(bool& final, bool& picked);

// In the dummy's first void suit (as counted), when the seat to play is
// void in one of the other suits and matches the dummy's lengths in the two
// left: ChosenSuit := the one of them to throw, and LastDiscard notes it.
// False when no case applies.
bool DummyVoidTwoSuitChoice();

} // namespace kestrix
