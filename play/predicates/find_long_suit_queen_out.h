// The first suit marked long for the side whose queen the opponents hold:
// ChosenSuit := it. CurSuit restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindLongSuitQueenOut();

} // namespace kestrix
