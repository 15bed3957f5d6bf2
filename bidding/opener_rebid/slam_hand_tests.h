// Two hand tests of the later rounds that the opener's rebid reads.
#pragma once

#include "core/state.h"

namespace kestrix {

// A hand for the grand slam force: key cards (aces plus suits headed by
// ace and king, halved) with shortness, and 26 adjusted points, or 25 with
// the agreed suit headed by the queen or better.
bool GrandSlamForceHand();

// The second card of the strictly longest suit is the jack or higher.
bool LongSuitJackSecond();

// The later rounds name the same two tests by these names.
inline bool SlamTryValues() { return GrandSlamForceHand(); }
inline bool LongestSuitHasTwoHonours() { return LongSuitJackSecond(); }

} // namespace kestrix
