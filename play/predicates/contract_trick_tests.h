// Whether the tricks CurSeat can take make the contract.
// TwoSuitsMakeContract moves CurSuit to the suit to cash when it says yes.
#pragma once

#include "core/state.h"

namespace kestrix {

bool TwoSuitsMakeContract();
bool WinnersExactlyMakeContract();

} // namespace kestrix
