// Suit choosers of the safety-play rules that the declaring side's other
// notrump rules share.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit marked long for the side, other than ChosenSuit, in which
// the opponents hold the card of `rank`: keeps ChosenSuit as the plan suit
// when it is the better suit to set up, else ChosenSuit := that suit; true.
// None: false, ChosenSuit unchanged.
bool PreferMarkedSuitOppsHoldRank(i32 rank);
// CurSeat's A-K doubleton beside partner's jack second to unblock, partner
// no shorter and without a winner elsewhere: PlanSuits[0] := it, true.
bool PlanUnblockAKDoubleton();

} // namespace kestrix
