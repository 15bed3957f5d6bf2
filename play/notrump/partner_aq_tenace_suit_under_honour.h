// Partner's A-Q tenace suit under CurSeat's honour.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit in which CurSeat's top card is the queen or higher,
// partner holds cards, and AQTenaces marks it for partner; 0 when none.
// ChosenSuit is not set.
i32 PartnerAQTenaceSuitUnderHonour();

} // namespace kestrix
