// The late rounds' small pickers shared by several deciders.
#pragma once

#include "core/state.h"

namespace kestrix {

// The strain of the side's third bid or of its last call, whichever suit
// the hand holds more of (by points when equal); fixes the call's level.
void ThirdOrLastCallStrain(WideChar& strain);

} // namespace kestrix
