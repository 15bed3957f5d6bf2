// Whether the tricks CurSeat can take make the contract.
// Not built yet: each says no, finds no suit or decides nothing.
#pragma once

#include "core/state.h"

namespace kestrix {

bool TwoSuitsMakeContract();
bool WinnersExactlyMakeContract();

} // namespace kestrix
