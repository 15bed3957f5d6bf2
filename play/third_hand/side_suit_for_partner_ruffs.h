// A side suit the partner can ruff for the side.
#pragma once

#include "core/state.h"

namespace kestrix {

// Some side suit in which CurSeat holds two or more cards, the partner none
// and no more trumps than CurSeat's length there, the left-hand opponent
// has not shown out and the side lacks the master. ChosenSuit is left
// alone; CurSuit is put back.
bool SideSuitForPartnerRuffs();

} // namespace kestrix
