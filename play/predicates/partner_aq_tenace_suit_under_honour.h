// Partner's A-Q tenace under an honour of CurSeat's.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// The first suit where CurSeat's top card is the queen or higher, partner
// holds cards and AQTenaces marks the suit for partner; 0 for none.
// ChosenSuit is left alone.
i32 PartnerAQTenaceSuitUnderHonour();

} // namespace kestrix
