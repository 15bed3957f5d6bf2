// The first suit where CurSeat was dealt Q-x-x-9 exactly and partner holds
// at most two cards topped below the nine, or partner holds Q-x-x-9 exactly
// and CurSeat was dealt two cards topped below the nine: ChosenSuit and the
// plan suit := it, the plan active. CurSuit restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindQueenNineFourSuit();

} // namespace kestrix
