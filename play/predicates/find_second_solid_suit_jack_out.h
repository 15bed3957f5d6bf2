// S1, the first suit with three of A-K-Q dealt to the side and the jack
// accounted for, and S2, the first other suit with three of A-K-Q dealt,
// seven or more together and the jack out: ChosenSuit := S2, the plan suit
// := S1 when none was set, the plan active. CurSuit restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindSecondSolidSuitJackOut();

} // namespace kestrix
