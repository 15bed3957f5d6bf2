// The first suit noted for the side of the seat to play, read by the third
// hand's rules and the declaring side's late leads.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit flagged for CurSeat's side in SeatSuitFlags; 0 when none.
i32 FirstSideNotedSuit();

} // namespace kestrix
