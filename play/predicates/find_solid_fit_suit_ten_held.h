// With a long suit for the side, the first suit after spades with three of
// A-K-Q dealt to the side, seven or more together, the jack out and the ten
// accounted for: ChosenSuit and the plan suit := it, the plan active. CurSuit
// restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindSolidFitSuitTenHeld();

} // namespace kestrix
