#pragma once

#include "core/state.h"

namespace kestrix {

// The hand to play holds cards of CurSuit (its held length, dummy's counted
// length for the dummy) and partner holds more, or CurSeat is void there.
bool PartnerLongerInSuit();
// PartnerLongerInSuit for `suit`; CurSuit restored.
bool PartnerLongerInSuitOf(i32 suit);

} // namespace kestrix
