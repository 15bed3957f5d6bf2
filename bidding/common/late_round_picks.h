// Tests and pickers of the late rounds over the hand to act and the side's
// recorded calls.
#pragma once

#include "core/state.h"

namespace kestrix {

// Partner made the side's last call in a suit and the hand stops that suit.
bool PartnerSuitStopped();
// Chooses between the strain of the side's third bid and that of its last
// call by the hand's lengths, then its points, in the two suits.
void ThirdOrLastCallStrain(WideChar& strain);

} // namespace kestrix
