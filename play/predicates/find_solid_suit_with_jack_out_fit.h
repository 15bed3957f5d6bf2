// S1, the first suit with three of A-K-Q dealt to the side and the jack
// accounted for, when another suit has the same honours dealt, seven or more
// together and the jack out: ChosenSuit and the plan suit := S1, the plan
// active. CurSuit restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindSolidSuitWithJackOutFit();

} // namespace kestrix
