// CurSeat's second card and dummy's top card of ChosenSuit are both the ten
// or better, and ChosenSuit was bid in the auction.
#pragma once

#include "core/state.h"

namespace kestrix {

bool BidChosenSuitTensUp();

} // namespace kestrix
