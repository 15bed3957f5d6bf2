// The first suit in which CurSeat's top card is the queen or higher,
// partner holds cards and partner's A-Q tenace was marked at the start of
// play; 0 when none. ChosenSuit is not touched.
#pragma once

#include "core/state.h"

namespace kestrix {

i32 PartnerAQTenaceSuitUnderHonour();

} // namespace kestrix
