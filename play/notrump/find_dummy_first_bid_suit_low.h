// The suit of the opponents' first bid when dummy made it: untouched,
// dummy's top below the ace and CurSeat's below the jack, and not dummy's
// long suit of five or more headed by the ten or better: ChosenSuit.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindDummyFirstBidSuitLow();

} // namespace kestrix
