// A long suit of the side that runs to the contract.
#pragma once

#include "core/state.h"

namespace kestrix {

// The number of suits in which CurSeat's or partner's top card is the ace.
i32 CountSideAces();
// The first suit of ten or more cards together, three of its ace, king and
// queen dealt to the side and the two hands of unequal length, where the
// longer hand's cards plus the side's aces (less one when CurSeat's own top
// card there is the ace, counted once already) make the contract:
// ChosenSuit := it. The declarer reads its own length from the held
// counters and dummy's from the counted ones; the dummy the other way round.
// CurSuit restored.
bool FindRunningSuitForContract();

} // namespace kestrix
