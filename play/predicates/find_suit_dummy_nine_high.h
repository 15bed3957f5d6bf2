// The first suit (other than one excepted) in which the dummy holds cards
// headed by the nine or lower: ChosenSuit.
#pragma once

#include "core/state.h"

namespace kestrix {

// ChosenSuit := the first suit other than `exceptSuit` in which the dummy
// holds cards, all below the ten; false (ChosenSuit untouched) when none.
bool FindSuitDummyNineHigh(i32 exceptSuit);

} // namespace kestrix
