// The first suit of CurSeat's noted ace-queen tenaces that partner holds.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit whose ace-queen tenace mark is set for CurSeat, in which
// CurSeat's top card is the queen or higher and partner holds a card; 0
// when none.
i32 FindAQTenaceSuitBothHold();

} // namespace kestrix
