// The preempt builder: a preemptive call in the longest suit, at the level
// the hand's playing tricks and the vulnerability allow.
#pragma once

#include "core/state.h"

namespace kestrix {

// Builds a preemptive call in the longest suit (strain and Auction.NewLevel)
// without making it. Done tells whether a call was built; Preempted is set
// when the call is recorded as a preempt.
void PreemptiveBid(bool skipChecks, WideChar& strain, bool& done, bool& preempted);

} // namespace kestrix
