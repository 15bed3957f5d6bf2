// The first suit but the side's first-bid suit where dummy holds cards
// headed by the nine or lower: ChosenSuit.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindOtherSuitDummyNineHigh();

} // namespace kestrix
