// The first unbid suit where CurSeat's top card is `rank` over a second
// below the jack, at most one card has been played, and dummy holds two or
// more headed below the jack: ChosenSuit.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindUnbidSuitTopRankVsDummy(i32 rank);

} // namespace kestrix
