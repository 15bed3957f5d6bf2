// Call makers and tests of the bidding vocabulary that the forcing-response
// rules call; their definitions here are placeholders until the vocabulary
// holds them.
#pragma once

#include "core/state.h"

namespace kestrix {

// done := true and the pass is chosen.
void DecidePass(bool& done);
// Builds a fourth-suit-forcing call into strain ('b' when there is none).
void BidFourthSuitForcing(WideChar& strain);
// The hand holds the aces of the suits between the side's fourth bid and its last call.
bool ControlsBetweenSuits();

} // namespace kestrix
