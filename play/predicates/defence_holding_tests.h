// Tests a defender makes of its holding of the suit led before it
// overtakes partner's card or cashes: the two top cards as masters, a
// ruff the opponents hold over the suit, and an ace the dealt hand held
// in another side suit.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat's top card of CurSuit is the master and its second card sits
// just below the run of played cards of the winning card's suit that
// starts with the highest card played. When true the suit is noted as
// this defender's plan (LeadPlan.DefSuit, LeadPlan.DefSeat).
bool TopAndSecondAreMasters();
// CurSeat holds CurSuit and one of its opponents has shown out of CurSuit
// but not of trumps. Never in notrump.
bool OppCanRuffCurSuit();
// The first suit, neither CurSuit nor trumps, where the dealt hand
// (BidHand) held the ace; 0 when none. ChosenSuit is not touched.
i32 CopyHandAceSuit();

} // namespace kestrix
