// Long-fit tests and plans of the declaring side that the dummy's
// second-hand rules ask.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit, nine or more together, whose king and queen the side
// holds or has played while the ace and jack are out, where CurSeat holds
// the ten second (or the nine with partner's ten second), partner the
// eight or better second and CurSeat the nine or better third:
// ChosenSuit. CurSuit restored.
bool FindLongFitMissingAceJack();
// The side's long suit missing the ace, partner five or more there and
// CurSeat dealt two or more, with no entry to partner outside it: the
// declaring side's plan. CurSuit restored.
bool PlanLongSuitNoOutsideEntry();

} // namespace kestrix
