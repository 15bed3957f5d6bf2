// A fresh suit of the leader's, four long with an honour second under
// dummy's ten-high holding: ChosenSuit.
#pragma once

#include "core/state.h"

namespace kestrix {

// ChosenSuit := the first suit other than `exceptSuit`, none of it played,
// in which the dummy holds cards headed by the ten or lower and CurSeat
// holds four or more with the jack or higher second and the top below the
// ace; false (ChosenSuit untouched) when none.
bool FindFreshHonourSuitDummyTenHigh(i32 exceptSuit);

} // namespace kestrix
