// Over all four suits, the last that qualifies: CurSeat's queen or higher
// over the nine or higher with three or more, partner's queen or higher
// second and nine or higher third with five or more, untouched, the jack out,
// and CurSeat the master of another suit: ChosenSuit and the plan suit := it,
// the plan active. CurSuit restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindHonourSuitWithOutsideMaster();

} // namespace kestrix
