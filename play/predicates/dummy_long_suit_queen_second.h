// The suit of the last trick's second card is dummy's long suit, the
// leader holds two or more of it, fewer than four have gone, the side
// lacks its master and partner's second card is the queen: ChosenSuit :=
// it. CurSuit comes back.
#pragma once

#include "core/state.h"

namespace kestrix {

bool DummyLongSuitQueenSecond();

} // namespace kestrix
