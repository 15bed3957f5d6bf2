// Call makers of the responder's rebid that the shared vocabulary of the
// family provides; declared here until they land there.
#pragma once

#include "core/state.h"

namespace kestrix {

// The decider's call is a pass: its decided flag and the pass wish are set.
void DecidePass(bool& done);
// Builds a fourth-suit-forcing call in `strain` ('b' when there is none).
void BidFourthSuitForcing(WideChar& strain);

} // namespace kestrix
