// The first suit but `exceptSuit` where dummy holds cards headed by the nine
// or lower: ChosenSuit.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindSuitDummyNineHigh(i32 exceptSuit);

} // namespace kestrix
