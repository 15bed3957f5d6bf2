// The long suit of the seat to play headed by the second-best card.
#pragma once

#include "core/state.h"

namespace kestrix {

// In CurSeat's strictly longest suit its top card is the ten or higher,
// not the master, and exactly one higher card is still unplayed:
// ChosenSuit := that suit. CurSuit is put back.
bool LongestSuitTopSecondBest();

} // namespace kestrix
