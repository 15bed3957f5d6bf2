// Whether the seat on turn has an entry outside the suit it is looking at.
#pragma once

#include "core/state.h"

namespace kestrix {

// None of the three suits other than CurSuit gives CurSeat an entry: in each
// its top card is below the jack, or it is void there and either CurSuit is
// trumps or, in a suit contract, it holds no trumps.
bool NoOutsideEntry();

} // namespace kestrix
